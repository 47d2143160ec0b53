#pragma once
// A model that turns about its own z axis while it is started (a selected board thumbnail), and
// goes back to its resting angle when stopped.
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"

class RotateZModels : public eng::Behaviour {
 public:
  float speedRotate = 100.0f;
  bool startStatus = false;
  glm::vec3 originAngle{0.0f};

  void StartRotate();
  void StopRotate();
  void fixedUpdate() override;
};
