/*
 * Computes one frame's move towards a target; the caller keeps the position, and for smoothDamp
 * the velocity too, between calls.
 */
#include "engine/base/motion.h"

#include <algorithm>

namespace eng {

glm::vec3 moveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
  const glm::vec3 delta = to - from;
  const float distance = glm::length(delta);
  // The zero test matters when maxStep is negative: dividing by a zero distance would give NaN.
  if (distance <= maxStep || distance == 0.0f) return to;
  return from + delta / distance * maxStep;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0.0f) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A close fit of exp(-x) that stays stable for long frames.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // From 0 to 10, starting at rest, with smoothTime 1 and deltaTime 0.5: omega is 2, x is 1 and
  // decay about 0.368, so temp is -10, velocity becomes about 7.37 and output about 2.63.
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Arriving past the target would bounce back: stop on it instead.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime) {
  return {smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace eng
