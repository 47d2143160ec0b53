/*
 * Sets the object's angle about y each frame from the screen's width and height.
 */
#include "core/behaviours/rotate_particle_speed.h"

#include <algorithm>

#include "engine/device/device.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(RotateParticleSpeed) { c.field("numChange", &RotateParticleSpeed::numChange); }

void RotateParticleSpeed::update() {
  const int height = std::max(1, eng::Device::screenHeight());
  // Whole numbers on purpose: every portrait screen leans the same.
  const int wideness = eng::Device::screenWidth() / height;
  // With numChange 15, a 1080 by 1920 screen has wideness 0 and gives -135; 1920 by 1080 has 1 and
  // gives -110.
  const float angle = std::clamp((-120.0f - numChange) + numChange * float(wideness) * (5.0f / 3.0f), -135.0f, -110.0f);
  gameObject().transform().setEulerAngles({0.0f, angle, 0.0f});
}
