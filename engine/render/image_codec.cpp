/*
 * Turns PNG or JPEG bytes into pixel rows in memory, and images back into PNG bytes or files.
 * Decoding has two routes. One overload uses stb under a limit on total pixels, and reading a file
 * goes through it. The other limits encoded bytes, width and height, then picks a separate decoder
 * by the first bytes. Writing a file encodes in memory first, so an image that cannot be encoded
 * never touches the disk.
 */
#include "engine/render/image_codec.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>

// The implementations are private to this file (static), so another part of the program that
// compiles its own copy of stb never clashes with this one. Much of stb goes unused here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/render/untrusted_picture.h"

namespace eng {
namespace {

// stb hands over the encoded file in pieces through this callback. The context is the vector
// encodePng passed in, so each piece must be added at its end.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

template <std::size_t N>
bool startsWith(std::span<const std::uint8_t> bytes, const std::uint8_t (&signature)[N]) {
  // The size test comes first because std::equal reads N bytes from the input whatever its length.
  return bytes.size() >= N && std::equal(signature, signature + N, bytes.begin());
}

// The buffer must match the dimensions exactly, because the PNG writer gets a bare pointer and
// trusts width, height and channels. A 2 x 2 RGB image needs 12 bytes.
bool usable(const Image& image) {
  return image.width > 0 && image.height > 0 && (image.channels == 1 || image.channels == 3 || image.channels == 4) &&
         image.pixels.size() == std::size_t(image.width) * std::size_t(image.height) * std::size_t(image.channels);
}

}  // namespace

namespace {

// Decodes once the header's size passes `fits`, which names the fault when it does not.
template <class Fits>
bool decodeWhenFits(std::span<const std::uint8_t> bytes, Image& out, std::string& error, int channels, Fits fits) {
  if (channels != 3 && channels != 4) {
    error = "pictures decode to 3 or 4 channels";
    return false;
  }
  // stb takes the length as an int, so longer input is refused before the cast below could change
  // its value.
  if (bytes.empty() || bytes.size() > std::size_t(std::numeric_limits<int>::max())) {
    error = bytes.empty() ? "no picture data" : "picture data too large";
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = int(bytes.size());
  int w = 0, h = 0, c = 0;
  // Reads the size from the header without decoding pixels, so an oversized picture is refused
  // before memory is allocated for it.
  if (!stbi_info_from_memory(data, length, &w, &h, &c)) {
    error = std::string("not a PNG or JPEG picture (") + stbi_failure_reason() + ")";
    return false;
  }
  if (w <= 0 || h <= 0 || !fits(w, h)) {
    error = "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is larger than allowed";
    return false;
  }
  // The last argument makes stb convert to the wanted channel count, while c receives the count
  // stored in the file. That is why the code below sizes the copy by channels and not by c.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &c, channels);
  if (!pixels) {
    error = std::string("broken picture (") + stbi_failure_reason() + ")";
    return false;
  }
  // The last failure return is behind us, so out is first changed here and a refused picture
  // leaves it as it was.
  out.width = w;
  out.height = h;
  out.channels = channels;
  out.pixels.assign(pixels, pixels + std::size_t(w) * std::size_t(h) * std::size_t(channels));
  // The new version tells holders of an uploaded copy that the pixels changed.
  out.touch();
  stbi_image_free(pixels);
  return true;
}

}  // namespace

bool decodeImage(std::span<const std::uint8_t> bytes, Image& out, std::string& error, int channels,
                 std::int64_t maxPixels) {
  // Multiplied in 64 bits, since 65536 x 65536 is 4294967296 and would overflow an int before the
  // comparison.
  return decodeWhenFits(bytes, out, error, channels,
                        [&](int w, int h) { return std::int64_t(w) * std::int64_t(h) <= maxPixels; });
}

bool decodeImage(std::span<const std::uint8_t> bytes, std::size_t maxBytes, int maxWidth, int maxHeight, Image& out,
                 std::string& error, int channels) {
  if (channels != 3 && channels != 4) {
    error = "pictures decode to 3 or 4 channels";
    return false;
  }
  if (bytes.size() > maxBytes) {
    error = "picture of " + std::to_string(bytes.size()) + " bytes (at most " + std::to_string(maxBytes) + ")";
    return false;
  }
  const detail::PictureCaps caps{maxWidth, maxHeight, channels};
  static constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};
  // The leading bytes decide the decoder, not a file name or a type claimed elsewhere.
  if (startsWith(bytes, kPngSignature)) return detail::decodeUntrustedPng(bytes, caps, out, error);
  if (startsWith(bytes, kJpegSignature)) return detail::decodeUntrustedJpeg(bytes, caps, out, error);
  error = bytes.empty() ? "no picture data" : "not a PNG or JPEG picture";
  return false;
}

bool readImageFile(const std::filesystem::path& file, Image& out, std::string& error, int channels) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return false;
  }
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decodeImage(bytes, out, error, channels);
}

bool encodePng(const Image& image, std::vector<std::uint8_t>& out) {
  // Tested before the clear, so an unusable image leaves the caller's bytes alone.
  if (!usable(image)) return false;
  out.clear();
  // The last argument is the byte distance between rows. Rows are packed without padding, so a 100
  // pixel wide RGB image has 300.
  return stbi_write_png_to_func(appendBytes, &out, image.width, image.height, image.channels, image.pixels.data(),
                                image.width * image.channels) != 0;
}

bool writePng(const std::filesystem::path& file, const Image& image, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!encodePng(image, bytes)) {
    error = "nothing to write: the picture is empty";
    return false;
  }
  std::filesystem::path partial = file;
  // Added after the whole name, so shot.png becomes shot.png.partial in the same directory and the
  // rename need not cross file systems.
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so the state is tested afterwards to catch a disk
    // that fills up at the end.
    out.close();
    if (!out) {
      error = "cannot write " + file.string();
      std::error_code ec;
      std::filesystem::remove(partial, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(partial, file, ec);
  if (ec) {
    // The message is built before the clean-up, which overwrites ec.
    error = "cannot write " + file.string() + ": " + ec.message();
    std::filesystem::remove(partial, ec);
    return false;
  }
  return true;
}

}  // namespace eng
