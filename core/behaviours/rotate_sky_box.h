#pragma once
// Turns the sky's sun glow slowly with game time, except at the lowest effect level, where the
// sky keeps its last angle.
#include "engine/render/render_fields.h"
#include "engine/scene/behaviour.h"

class RotateSkyBox : public eng::Behaviour {
 public:
  // Empty: the scene's own sky.
  eng::MaterialPtr myMatSky;
  float speed = 1.0f;

  void update() override;
};
