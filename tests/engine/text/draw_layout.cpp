/*
 * Paints laid-out text into an RGBA image on the CPU. drawLayout reads each glyph's coverage from
 * its one-byte-per-pixel atlas page and hands every covered pixel to blend, which clips it and
 * mixes it in; drawOutline goes through the same blend. Layout positions have y upwards while
 * image rows run from the top, so blend flips the picture's rows and drawLayout flips the page's.
 */
#include "tests/engine/text/draw_layout.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace eng::testing {
namespace {

void blend(Image& picture, int x, int y, glm::vec4 color) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
  // Rows from the top; layout y grows upwards.
  std::uint8_t* p = &picture.pixels[(std::size_t(picture.height - 1 - y) * std::size_t(picture.width) + std::size_t(x)) * 4];
  // Only red, green and blue are mixed; the picture keeps its own alpha. White at alpha 0.5 over a
  // value of 100 gives 177.5, stored as 178.
  for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(std::lround(float(p[c]) * (1.0f - color.a) + color[c] * 255.0f * color.a));
}

}  // namespace

Image blankPicture(int width, int height, glm::vec4 color) {
  Image picture;
  picture.resize(width, height, 4);
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    for (int c = 0; c < 4; ++c) picture.pixels[i + std::size_t(c)] = std::uint8_t(std::lround(color[c] * 255.0f));
  }
  return picture;
}

void drawLayout(const TextLayout& layout, glm::vec2 boxCorner, Image& picture) {
  for (const LaidGlyph& g : layout.glyphs) {
    const Image& page = *g.page;
    const int width = int(g.max.x - g.min.x);
    const int height = int(g.max.y - g.min.y);
    const int u0 = int(std::lround(g.uvMin.x * float(page.width)));
    // The top edge is uvMax.y because v grows upwards: 0.75 on a page 256 high is row 64. Rounding
    // absorbs the float error of the division.
    const int rowTop = int(std::lround((1.0f - g.uvMax.y) * float(page.height)));
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        const float coverage = float(page.pixels[std::size_t(rowTop + row) * std::size_t(page.width) + std::size_t(u0 + column)]) / 255.0f;
        if (coverage <= 0.0f) continue;
        // max.y is exclusive, so row 0 lands one pixel below it.
        blend(picture, int(boxCorner.x + g.min.x) + column, int(boxCorner.y + g.max.y) - 1 - row,
              glm::vec4(glm::vec3(g.color), g.color.a * coverage));
      }
    }
  }
}

void drawOutline(glm::vec2 min, glm::vec2 max, glm::vec4 color, Image& picture) {
  for (int x = int(min.x); x < int(max.x); ++x) {
    blend(picture, x, int(min.y), color);
    blend(picture, x, int(max.y) - 1, color);
  }
  for (int y = int(min.y); y < int(max.y); ++y) {
    blend(picture, int(min.x), y, color);
    blend(picture, int(max.x) - 1, y, color);
  }
}

bool writePng(const Image& picture, const std::filesystem::path& file) {
  return stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.pixels.data(), picture.width * 4) != 0;
}

}  // namespace eng::testing
