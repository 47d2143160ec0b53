// Pictures from outside through the capped decoder: hostile headers, damaged data and a JPEG made
// to take the decoder forever are refused with a reason, and the picture held before stays.
#include <gtest/gtest.h>

#include <cstdio>

#include <jpeglib.h>

#include "engine/render/image_codec.h"

namespace eng {
namespace {

constexpr std::size_t kMaxBytes = 1 << 20;
constexpr int kMaxSide = 1024;

std::vector<std::uint8_t> png(int width, int height) {
  Image image;
  image.resize(width, height, 4);
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(encodePng(image, bytes));
  return bytes;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putBigEndian(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(value >> (24 - 8 * i));
}

// A small PNG whose header (with a correct checksum) claims the given size.
std::vector<std::uint8_t> pngClaiming(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> bytes = png(2, 2);
  // The signature (8), the IHDR chunk's length and type (8), then width and height.
  putBigEndian(&bytes[16], width);
  putBigEndian(&bytes[20], height);
  putBigEndian(&bytes[29], crc32(&bytes[12], 17));
  return bytes;
}

// A grey JPEG written by libjpeg with a first pass and `refinements` successive-approximation
// passes over each of the 63 AC coefficients, one scan each; 0 gives libjpeg's usual progressive
// picture of ten scans.
std::vector<std::uint8_t> progressiveJpeg(int side, int refinements) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = JDIMENSION(side);
  info.image_height = JDIMENSION(side);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  std::vector<jpeg_scan_info> scans;
  if (refinements == 0) {
    jpeg_simple_progression(&info);
  } else {
    scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < 64; ++k) {
      scans.push_back({1, {0}, k, k, 0, refinements});
      for (int al = refinements; al > 0; --al) scans.push_back({1, {0}, k, k, al, al - 1});
    }
    info.scan_info = scans.data();
    info.num_scans = int(scans.size());
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(side));
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < side; ++x) row[std::size_t(x)] = std::uint8_t((x * 7 + int(info.next_scanline) * 13) & 255);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return bytes;
}

// A JPEG written by the game's encoder whose frame header claims the given size.
std::vector<std::uint8_t> jpegClaiming(std::uint16_t width, std::uint16_t height) {
  Image image;
  image.resize(16, 16, 3);
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(encodeJpeg(image, bytes));
  for (std::size_t i = 2; i + 8 < bytes.size(); ++i)
    if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) {
      bytes[i + 5] = std::uint8_t(height >> 8), bytes[i + 6] = std::uint8_t(height);
      bytes[i + 7] = std::uint8_t(width >> 8), bytes[i + 8] = std::uint8_t(width);
      return bytes;
    }
  ADD_FAILURE() << "no frame header in the encoded JPEG";
  return bytes;
}

std::vector<std::uint8_t> firstHalf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.begin() + std::ptrdiff_t(bytes.size() / 2)};
}

TEST(UntrustedPicture, HostilePicturesAreRefusedWithAReasonAndThePictureHeldStays) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;  // a part of the message
  } cases[] = {
      {"PNG claiming 100000 x 100000", pngClaiming(100000, 100000), "100000 x 100000 pixels is larger"},
      {"PNG claiming a million pixels wide", pngClaiming(1000000, 1), "1000000 x 1 pixels is larger"},
      {"truncated PNG", firstHalf(png(300, 300)), "broken PNG"},
      {"JPEG claiming 60000 x 60000", jpegClaiming(60000, 60000), "60000 x 60000 pixels is larger"},
      {"truncated JPEG", firstHalf(progressiveJpeg(256, 0)), "broken JPEG"},
      {"JPEG bomb of 253 scans", progressiveJpeg(256, 3), "more than 100 scans"},
      {"neither PNG nor JPEG", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "not a PNG or JPEG"},
      {"only a PNG signature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "broken PNG"},
      {"only a JPEG start", {0xFF, 0xD8, 0xFF}, "broken JPEG"},
  };
  for (const auto& c : cases) {
    Image held;
    held.resize(3, 3, 4);
    const auto version = held.version;
    std::string error;
    EXPECT_FALSE(decodeImage(c.bytes, kMaxBytes, kMaxSide, kMaxSide, held, error, 4)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << " gave \"" << error << "\"";
    EXPECT_EQ(held.version, version) << c.what;
    EXPECT_EQ(held.width, 3) << c.what;
  }
}

TEST(UntrustedPicture, UsualPicturesDecodeToTheirSizeInEitherChannelCount) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int side;
  } cases[] = {
      {"PNG", png(kMaxSide, 5), kMaxSide},
      {"progressive JPEG", progressiveJpeg(200, 0), 200},
  };
  for (const auto& c : cases)
    for (int channels : {3, 4}) {
      Image out;
      std::string error;
      ASSERT_TRUE(decodeImage(c.bytes, kMaxBytes, kMaxSide, kMaxSide, out, error, channels)) << c.what << ": " << error;
      EXPECT_EQ(out.width, c.side) << c.what;
      EXPECT_EQ(out.channels, channels) << c.what;
      EXPECT_EQ(out.pixels.size(), std::size_t(out.width) * std::size_t(out.height) * std::size_t(channels)) << c.what;
    }
}

}  // namespace
}  // namespace eng
