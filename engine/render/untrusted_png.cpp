/*
 * Reads a PNG in two steps: the header first, whose size is held against the caps, then the
 * pixels, into a local buffer that moves to `out` only once decoding has succeeded.
 */
#include <png.h>

#include <vector>

#include "engine/render/untrusted_picture.h"

namespace eng::detail {

std::string oversizeMessage(std::uint64_t width, std::uint64_t height, const PictureCaps& caps) {
  return "picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is larger than allowed (" +
         std::to_string(caps.maxWidth) + " x " + std::to_string(caps.maxHeight) + ")";
}

// libpng's simplified reader: it reports every fault through the image's message, never by a jump
// through this code, and frees what it holds on png_image_free.
bool decodeUntrustedPng(std::span<const std::uint8_t> bytes, const PictureCaps& caps, Image& out, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    error = std::string("broken PNG picture (") + png.message + ")";
    png_image_free(&png);
    return false;
  }
  if (png.width == 0 || png.height == 0 || png.width > std::uint32_t(caps.maxWidth) ||
      png.height > std::uint32_t(caps.maxHeight)) {
    error = oversizeMessage(png.width, png.height, caps);
    png_image_free(&png);
    return false;
  }
  // Set before the buffer is sized, as PNG_IMAGE_SIZE counts by this format: 10 x 4 pixels take
  // 120 bytes as RGB, 160 as RGBA. libpng converts the file's own format to it.
  png.format = caps.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
  // A row stride of 0 means tightly packed rows. A finished read frees libpng's state itself, so
  // the success path has no png_image_free.
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    error = std::string("broken PNG picture (") + png.message + ")";
    png_image_free(&png);
    return false;
  }
  out.width = int(png.width);
  out.height = int(png.height);
  out.channels = caps.channels;
  out.pixels = std::move(pixels);
  out.touch();
  return true;
}

}  // namespace eng::detail
