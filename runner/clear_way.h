#pragma once
// What a rebirth clears around the hero: every obstacle that may go and every item but the
// camera gates and tunnel markers, within the radius, reset and hidden until their chunk comes again.
#include <glm/glm.hpp>

namespace clear_way {

void Around(const glm::vec3& centre, float radius);

}  // namespace clear_way
