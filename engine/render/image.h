#pragma once
// A picture in memory: RGBA8, RGB8 or single-channel A8 pixels, rows from the top. Its version
// grows with every change, so the renderer knows when to upload it again; versions come from one
// counter shared by every image, so no two changes anywhere ever carry the same version.
#include <atomic>
#include <cstdint>
#include <vector>

namespace eng {

inline std::uint64_t nextImageVersion() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

struct Image {
  int width = 0;
  int height = 0;
  int channels = 4;  // 4: RGBA8, 3: RGB8 (pictures read back from a camera, photos), 1: A8 (glyph coverage)
  std::vector<std::uint8_t> pixels;
  std::uint64_t version = 0;
  // Non-zero: the image stands for what a camera drew into the render target of this id, and holds
  // no pixels of its own (the interface shows such a picture straight from the graphics card).
  std::uint64_t renderTarget = 0;

  void resize(int w, int h, int c) {
    width = w;
    height = h;
    channels = c;
    pixels.assign(std::size_t(w) * std::size_t(h) * std::size_t(c), 0);
    version = nextImageVersion();
  }
  void touch() { version = nextImageVersion(); }
};

}  // namespace eng
