#include "tools/icons/straight_alpha.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace icongen {
namespace {

// Sprites are filtered when drawn smaller or larger, and a filtered edge mixes in the colour of
// the see-through pixels beside it: left black, every icon would get a dark fringe. So those
// pixels take the colour of the painted pixels next to them, a few pixels out.
constexpr int kBleedPasses = 4;

std::uint8_t toByte(double v) { return std::uint8_t(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

void bleedIntoClearPixels(eng::Image& image) {
  const int size = image.width;
  auto at = [&](int x, int y) { return &image.pixels[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4]; };
  std::vector<bool> known(std::size_t(size) * std::size_t(size));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) known[std::size_t(y) * std::size_t(size) + std::size_t(x)] = at(x, y)[3] > 0;
  for (int pass = 0; pass < kBleedPasses; ++pass) {
    std::vector<bool> next = known;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        if (known[std::size_t(y) * std::size_t(size) + std::size_t(x)]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= size || ny >= size) continue;
            if (!known[std::size_t(ny) * std::size_t(size) + std::size_t(nx)]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += at(nx, ny)[c];
            ++count;
          }
        if (count == 0) continue;
        for (int c = 0; c < 3; ++c) at(x, y)[c] = std::uint8_t((sum[c] + count / 2) / count);
        next[std::size_t(y) * std::size_t(size) + std::size_t(x)] = true;
      }
    known.swap(next);
  }
}

}  // namespace

eng::Image toStraightAlpha(const std::vector<glm::dvec4>& premultiplied, int size) {
  eng::Image image;
  image.resize(size, size, 4);
  for (std::size_t i = 0; i < premultiplied.size(); ++i) {
    const glm::dvec4& p = premultiplied[i];
    std::uint8_t* out = &image.pixels[i * 4];
    out[3] = toByte(p.a);
    if (out[3] == 0) continue;
    for (int c = 0; c < 3; ++c) out[c] = toByte(p[c] / p.a);
  }
  bleedIntoClearPixels(image);
  return image;
}

}  // namespace icongen
