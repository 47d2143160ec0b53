#pragma once
// Makes the world look curved while the hero runs: each of the four bend parameters of the
// camera's CurvedWorld drifts at a random rate, scaled by the game speed, until it reaches one of
// its bounds, where a new rate is drawn. The player's curved-world setting switches the bend on
// and off; the camera and everything else on it carry on either way.
#include <glm/glm.hpp>

#include "engine/render/curved_world.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class CurvedController : public eng::Behaviour {
 public:
  float maxXBend = 0.0f, minXBend = 0.0f;
  float maxXBias = 0.0f, minXBias = 0.0f;
  float maxYBend = 0.0f, minYBend = 0.0f;
  float maxYBias = 0.0f, minYBias = 0.0f;
  glm::vec2 speedXBend{-0.01f, 0.01f};
  glm::vec2 speedYBend{-0.01f, 0.01f};
  glm::vec2 speedXBias{-0.01f, 0.01f};
  glm::vec2 speedYBias{-0.01f, 0.01f};

  bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
  float valueXBend = 0.0f, valueYBend = 0.0f, valueXBias = 0.0f, valueYBias = 0.0f;

  // The bend this controller drives; null when its object has none.
  eng::CurvedWorld* bend() const { return bend_.get(); }

  void start() override;
  void fixedUpdate() override;

 private:
  // The bend shows exactly while the setting is on.
  void FollowSetting();

  eng::Ref<eng::CurvedWorld> bend_;
};
