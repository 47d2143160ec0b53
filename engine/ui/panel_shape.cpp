#include "engine/ui/panel_shape.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {
namespace {

constexpr int kDiscSize = 128;

// Fills an A8 image with coverage(distance from the centre / radius).
template <class Coverage>
Image makeDisc(Coverage coverage) {
  Image image;
  image.resize(kDiscSize, kDiscSize, 1);
  // One texel of margin keeps the rim inside the image, so edge sampling reads empty.
  const float radius = kDiscSize * 0.5f - 1.0f;
  for (int y = 0; y < kDiscSize; ++y)
    for (int x = 0; x < kDiscSize; ++x) {
      const float dx = float(x) + 0.5f - kDiscSize * 0.5f;
      const float dy = float(y) + 0.5f - kDiscSize * 0.5f;
      const float c = std::clamp(coverage(std::sqrt(dx * dx + dy * dy), radius), 0.0f, 1.0f);
      image.pixels[std::size_t(y) * kDiscSize + std::size_t(x)] = std::uint8_t(std::lround(c * 255.0f));
    }
  return image;
}

}  // namespace

const Image& discImage() {
  static const Image image = makeDisc([](float d, float radius) { return radius - d + 0.5f; });
  return image;
}

const Image& softDiscImage() {
  static const Image image = makeDisc([](float d, float radius) {
    const float t = std::clamp(1.0f - d / radius, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
  });
  return image;
}

void addRectShape(std::vector<ShapeQuad>& out, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                  const Image* texture) {
  out.push_back({{{min, uvMin},
                  {{max.x, min.y}, {uvMax.x, uvMin.y}},
                  {max, uvMax},
                  {{min.x, max.y}, {uvMin.x, uvMax.y}}},
                 texture});
}

void addRoundedShape(std::vector<ShapeQuad>& out, glm::vec2 min, glm::vec2 max, float radius, const Image* texture,
                     glm::vec2 uvMin, glm::vec2 uvMax) {
  const glm::vec2 size = max - min;
  const float r = std::clamp(radius, 0.0f, 0.5f * std::min(size.x, size.y));
  // Three columns and three rows: the corners take the disc's quarters, the edges a line through
  // its middle, the centre its fully covered middle.
  const float xs[4] = {min.x, min.x + r, max.x - r, max.x};
  const float ys[4] = {min.y, min.y + r, max.y - r, max.y};
  const float us[4] = {0.0f, 0.5f, 0.5f, 1.0f};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      const glm::vec2 from = uvMin + (uvMax - uvMin) * glm::vec2(us[col], us[row]);
      const glm::vec2 to = uvMin + (uvMax - uvMin) * glm::vec2(us[col + 1], us[row + 1]);
      addRectShape(out, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, from, to, texture);
    }
}

}  // namespace eng::ui
