#pragma once
// Motion helpers shared by behaviours and widgets: straight-line steps and damped springs.
#include <glm/glm.hpp>

namespace eng {

// Straight towards a target by at most maxStep, never overshooting it.
glm::vec3 moveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep);

// A critically damped spring towards a target: fast at first, easing in, never overshooting.
// smoothTime is about the time it takes to cover most of the way; velocity is the spring's state
// between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
// Each component on its own spring.
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime);

}  // namespace eng
