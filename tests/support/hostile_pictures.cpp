#include "tests/support/hostile_pictures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "engine/jpeg/jpeg_encoder.h"
#include "engine/render/image_codec.h"

namespace eng::testing {
namespace {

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

}  // namespace

std::vector<std::uint8_t> plainPng(int width, int height) {
  Image image;
  image.resize(width, height, 4);
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(encodePng(image, bytes));
  return bytes;
}

std::vector<std::uint8_t> pngClaiming(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> bytes = plainPng(2, 2);
  // The signature (8), the IHDR chunk's length and type (8), then width and height.
  putBigEndian(&bytes[16], width);
  putBigEndian(&bytes[20], height);
  putBigEndian(&bytes[29], crc32(&bytes[12], 17));
  return bytes;
}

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

}  // namespace eng::testing
