#pragma once
// From the painter's premultiplied colours to the straight alpha sprites are drawn with.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/image.h"

namespace icongen {

// `premultiplied` holds size × size pixels, rows from the top, 0..1.
eng::Image toStraightAlpha(const std::vector<glm::dvec4>& premultiplied, int size);

}  // namespace icongen
