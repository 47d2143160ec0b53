#pragma once
// A critically damped spring towards a target: fast at first, easing in, never overshooting. The
// camera's follow lag is its smoothing time, about the time it takes to cover most of the way.
#include <glm/glm.hpp>

// One value; `velocity` is the spring's state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Each component on its own spring.
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime);
