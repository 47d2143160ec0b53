#pragma once
// Internal: what an interface quad reads from its texture, worked out from its corners and
// texture coordinates, so the interface pass can read less: on the software renderer a texture
// read is a large part of what an interface pixel costs.
#include <glm/glm.hpp>
#include <optional>

#include "engine/render/image.h"

namespace eng::detail {

// An upright quad that shows its texture texel for pixel along each side, or one line of texels
// stretched across it (a rounded panel's edges and middle): glyphs and stamped corners. Sampled
// without filtering it looks the same.
bool texelForPixel(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const Image& texture);

// The one texel that unfiltered reads anywhere on the quad give (as the shader sees it: an A8
// texel is white with that alpha, an RGB one opaque), when its coordinates stay within a single
// texel, as the middle of a stretched panel does. None for a picture of a render target, which
// holds no pixels here.
std::optional<glm::vec4> singleTexel(const glm::vec2 (&uvs)[4], const Image& texture);

}  // namespace eng::detail
