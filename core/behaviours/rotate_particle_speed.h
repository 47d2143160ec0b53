#pragma once
// Leans the flight's speed lines by the screen's shape: steeper on a portrait screen, flatter on
// one at least as wide as it is high.
#include "engine/scene/behaviour.h"

class RotateParticleSpeed : public eng::Behaviour {
 public:
  float numChange = 15.0f;

  void update() override;
};
