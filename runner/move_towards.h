#pragma once
// Straight-line motion towards a target, never overshooting it.
#include <glm/glm.hpp>

inline glm::vec3 moveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
  const glm::vec3 delta = to - from;
  const float distance = glm::length(delta);
  if (distance <= maxStep || distance == 0.0f) return to;
  return from + delta / distance * maxStep;
}
