#pragma once
// A picture in memory: RGBA8 or single-channel A8 pixels, rows from the top. Its version grows
// with every change, so the renderer knows when to upload it again.
#include <cstdint>
#include <vector>

namespace eng {

struct Image {
  int width = 0;
  int height = 0;
  int channels = 4;  // 4: RGBA8, 1: A8 (glyph coverage)
  std::vector<std::uint8_t> pixels;
  std::uint64_t version = 0;

  void resize(int w, int h, int c) {
    width = w;
    height = h;
    channels = c;
    pixels.assign(std::size_t(w) * std::size_t(h) * std::size_t(c), 0);
    ++version;
  }
  void touch() { ++version; }
};

}  // namespace eng
