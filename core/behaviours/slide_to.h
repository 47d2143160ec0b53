#pragma once
// Run panels and boost buttons glide into their places instead of jumping there; on game time, so
// a pause holds them where they are.
#include <glm/glm.hpp>

#include "engine/base/motion.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"

inline void SlideTo(eng::Transform& transform, const glm::vec3& target, float unitsPerSecond) {
  const glm::vec3 now = transform.localPosition();
  if (now != target) transform.setLocalPosition(eng::moveTowards(now, target, unitsPerSecond * eng::Time::deltaTime()));
}
