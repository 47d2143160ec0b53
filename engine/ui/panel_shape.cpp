#include "engine/ui/panel_shape.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng::ui {
namespace {

// Fills an A8 image of 2 x `radius` texels a side with coverage(distance from the centre / radius).
template <class Coverage>
Image makeDisc(int radius, Coverage coverage) {
  const int size = 2 * radius;
  Image image;
  image.resize(size, size, 1);
  // One texel of margin keeps the rim inside the image, so edge sampling reads empty.
  const float rim = float(radius) - 1.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = float(x) + 0.5f - float(radius);
      const float dy = float(y) + 0.5f - float(radius);
      const float c = std::clamp(coverage(std::sqrt(dx * dx + dy * dy), rim), 0.0f, 1.0f);
      image.pixels[std::size_t(y) * std::size_t(size) + std::size_t(x)] = std::uint8_t(std::lround(c * 255.0f));
    }
  return image;
}

// Discs are made once per radius the interface asks for; a screen shows a handful, and a panel
// whose size is animated cannot make the cache grow without end.
template <class Coverage>
const Image& cachedDisc(std::map<int, Image>& cache, int radius, Coverage coverage) {
  radius = std::clamp(radius, 2, kMaxDiscRadius);
  auto it = cache.find(radius);
  if (it != cache.end()) return it->second;
  if (cache.size() >= 32) cache.clear();
  it = cache.emplace(radius, makeDisc(radius, coverage)).first;
  return it->second;
}

}  // namespace

const Image& discImage(int radius) {
  static std::map<int, Image> cache;
  return cachedDisc(cache, radius, [](float d, float rim) { return rim - d + 0.5f; });
}

const Image& softDiscImage(int radius) {
  static std::map<int, Image> cache;
  return cachedDisc(cache, radius, [](float d, float rim) {
    const float t = std::clamp(1.0f - d / rim, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
  });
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
