#pragma once
// The turn the spinning props share: one fixed step's worth of a speed in degrees per second,
// about the object's own z axis.
#include "engine/scene/transform.h"
#include "engine/time/clock.h"

inline void TurnAboutOwnZ(eng::Transform& transform, float degreesPerSecond) {
  transform.rotate({0.0f, 0.0f, degreesPerSecond * eng::Time::fixedDeltaTime()});
}
