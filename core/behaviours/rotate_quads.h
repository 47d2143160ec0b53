#pragma once
// A prop that keeps turning about its own z axis, every fixed step.
#include "engine/scene/behaviour.h"

class RotateQuads : public eng::Behaviour {
 public:
  float speedRotate = 100.0f;

  void fixedUpdate() override;
};
