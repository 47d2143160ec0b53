#include "engine/render/quad_texels.h"

#include <algorithm>
#include <cmath>

namespace eng::detail {

bool texelForPixel(const glm::vec2 (&c)[4], const glm::vec2 (&uv)[4], const Image& texture) {
  const glm::vec2 texels(float(texture.width), float(texture.height));
  // A texel of slack covers corners stamped at the nearest size.
  auto matches = [](float pixels, float run) {
    return std::abs(run) < 1e-3f || std::abs(std::abs(run) - std::abs(pixels)) <= 1.0f;
  };
  for (int i = 0; i < 4; ++i) {
    const glm::vec2 side = c[(i + 1) % 4] - c[i];
    const glm::vec2 run = (uv[(i + 1) % 4] - uv[i]) * texels;
    const bool acrossX = std::abs(side.y) < 1e-4f, acrossY = std::abs(side.x) < 1e-4f;
    if (acrossX && acrossY) continue;  // the two equal corners of a triangle drawn as a quad
    if (acrossX ? std::abs(run.y) >= 1e-3f || !matches(side.x, run.x)
                : !acrossY || std::abs(run.x) >= 1e-3f || !matches(side.y, run.y))
      return false;
  }
  return true;
}

std::optional<glm::vec4> singleTexel(const glm::vec2 (&uv)[4], const Image& texture) {
  if (texture.renderTarget || texture.width <= 0 || texture.height <= 0) return std::nullopt;
  const std::size_t channels = std::size_t(texture.channels);
  if (texture.pixels.size() != std::size_t(texture.width) * std::size_t(texture.height) * channels) return std::nullopt;
  glm::vec2 lo = uv[0], hi = uv[0];
  for (const glm::vec2& u : uv) {
    lo = glm::min(lo, u);
    hi = glm::max(hi, u);
  }
  // Every texel an unfiltered read could pick, with a hundredth of a texel of slack each way:
  // coordinates right on the line between two texels may read either.
  const glm::vec2 size(float(texture.width), float(texture.height));
  const glm::ivec2 top(texture.width - 1, texture.height - 1);
  const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(lo * size - 0.01f)), glm::ivec2(0), top);
  const glm::ivec2 last = glm::clamp(glm::ivec2(glm::floor(hi * size + 0.01f)), glm::ivec2(0), top);
  if (last.x - first.x > 1 || last.y - first.y > 1) return std::nullopt;
  // Rows are stored from the top; v counts from the bottom.
  auto at = [&](int x, int y) {
    return texture.pixels.data() + (std::size_t(texture.height - 1 - y) * std::size_t(texture.width) + std::size_t(x)) * channels;
  };
  const std::uint8_t* p = at(first.x, first.y);
  for (int y = first.y; y <= last.y; ++y)
    for (int x = first.x; x <= last.x; ++x)
      if (!std::equal(p, p + channels, at(x, y))) return std::nullopt;
  switch (texture.channels) {
    case 1: return glm::vec4(1.0f, 1.0f, 1.0f, float(p[0]) / 255.0f);
    case 3: return glm::vec4(float(p[0]), float(p[1]), float(p[2]), 255.0f) / 255.0f;
    default: return glm::vec4(float(p[0]), float(p[1]), float(p[2]), float(p[3])) / 255.0f;
  }
}

}  // namespace eng::detail
