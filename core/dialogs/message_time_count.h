#pragma once
// The countdown after a pause: "Resume in" over a big number that counts 3, 2, 1 while the clock
// is still frozen; the number itself (UpdateCountTime) starts the clock again at the end. While it
// counts, the tutorial's prompt, which sits in the same place, steps aside.
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/label.h"

class MessageTimeCount : public eng::Behaviour {
 public:
  eng::Template effectTimeShow;
  glm::vec3 pointShow{0.0f, -35.0f, 0.0f};
  int numberBegin = 3;
  eng::Ref<eng::Label> textStartIn;

  void onEnable() override;
  void onDisable() override;
  void StartCount();

 private:
  bool hidPrompt_ = false;
};
