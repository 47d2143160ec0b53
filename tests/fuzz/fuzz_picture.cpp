// Pictures from peers and servers go through the capped decoder; a decoded one must be as large as
// its header said, and within the caps.
#include <cstdlib>

#include "engine/render/image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kSide = 1024;
  for (int channels : {3, 4}) {
    eng::Image image;
    std::string error;
    if (!eng::decodeImage({data, size}, std::size_t{1} << 20, kSide, kSide, image, error, channels)) {
      if (error.empty() || !image.pixels.empty()) std::abort();
      continue;
    }
    if (image.width < 1 || image.height < 1 || image.width > kSide || image.height > kSide ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * std::size_t(channels))
      std::abort();
  }
  return 0;
}
