/*
 * Shrinks a picture by averaging, for each new pixel and channel, the block of old pixels it
 * covers.
 */
#include "engine/render/image_scale.h"

#include <algorithm>

namespace eng {

Image scaledToFit(const Image& image, int maxWidth, int maxHeight) {
  if (image.width <= maxWidth && image.height <= maxHeight) return image;
  // The tighter side sets the scale for both: 400 x 100 into 100 x 100 gives 0.25, so 100 x 25.
  const double scale = std::min(double(maxWidth) / image.width, double(maxHeight) / image.height);
  // Keeps a very thin picture from rounding down to zero pixels.
  const int w = std::max(1, int(image.width * scale));
  const int h = std::max(1, int(image.height * scale));
  const int c = image.channels;
  Image out;
  out.resize(w, h, c);
  for (int y = 0; y < h; ++y) {
    // Blocks meet without gaps: 5 rows into 2 gives rows 0-1 and 2-4.
    const int y0 = y * image.height / h, y1 = std::max(y0 + 1, (y + 1) * image.height / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * image.width / w, x1 = std::max(x0 + 1, (x + 1) * image.width / w);
      for (int k = 0; k < c; ++k) {
        unsigned sum = 0;
        for (int sy = y0; sy < y1; ++sy)
          for (int sx = x0; sx < x1; ++sx) sum += image.pixels[(std::size_t(sy) * image.width + sx) * c + k];
        out.pixels[(std::size_t(y) * w + x) * c + k] = std::uint8_t(sum / unsigned((y1 - y0) * (x1 - x0)));
      }
    }
  }
  out.touch();
  return out;
}

}  // namespace eng
