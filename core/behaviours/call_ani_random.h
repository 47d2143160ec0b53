#pragma once
// A decoration that plays its animation now and then, at random, while the main game is shown.
#include <glm/glm.hpp>
#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/behaviour.h"

class CallAniRandom : public eng::Behaviour {
 public:
  eng::Ref<eng::Animator> myAnimator;
  std::string nameTrigger = "TriPlay";
  glm::vec2 timeRandom{1.0f, 5.0f};

  void start() override;
  void PlayAnimation();

 private:
  void scheduleNext();
};
