#pragma once
// How far a point lies from a shape's edge, in the units of the 100-unit box: negative inside,
// positive outside. Exact outside every shape, so an outline of width w is "distance < w" and an
// anti-aliased edge is the distance over a pixel.
#include <glm/glm.hpp>

#include "tools/icons/recipe.h"

namespace icongen {

double signedDistance(const Shape& shape, glm::dvec2 p);

}  // namespace icongen
