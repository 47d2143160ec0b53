/*
 * Round-trips two-colour pictures through the JPEG encoder and the engine's image decoder, then
 * checks refused input and the effect of quality on size. Because JPEG is lossy, the decoded
 * picture is sampled near its top and bottom edges and compared within a tolerance. One encoder
 * object is reused across sizes, channel counts and refusals, so that state left over from an
 * earlier picture would spoil a later one.
 */
#include <gtest/gtest.h>

#include "engine/jpeg/jpeg_encoder.h"
#include "engine/render/image_codec.h"

namespace {
using eng::Image;

// A picture whose top half is `top` and bottom half `bottom`, in the given number of channels.
Image halves(int w, int h, int channels, std::array<std::uint8_t, 3> top, std::array<std::uint8_t, 3> bottom) {
  Image image;
  image.resize(w, h, channels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &image.pixels[std::size_t((y * w + x) * channels)];
      const auto& c = y < h / 2 ? top : bottom;
      // A grey picture takes only the first colour value, so {200, 0, 0} with one channel is plain
      // 200 and decodes to {200, 200, 200}.
      for (int k = 0; k < std::min(channels, 3); ++k) p[k] = c[std::size_t(k)];
      if (channels == 4) p[3] = 17;  // alpha is dropped, whatever it is
    }
  return image;
}

int near(std::uint8_t a, std::uint8_t b) { return std::abs(int(a) - int(b)) <= 14; }

TEST(JpegEncoder, EveryKindOfPictureDecodesBackToItsSizeAndColoursWithOneEncoderReused) {
  struct Case {
    const char* what;
    Image image;
    std::array<std::uint8_t, 3> top, bottom;
  };
  const Case cases[] = {
      {"RGB", halves(60, 80, 3, {230, 40, 20}, {20, 40, 230}), {230, 40, 20}, {20, 40, 230}},
      {"RGBA", halves(33, 17, 4, {250, 250, 10}, {10, 120, 10}), {250, 250, 10}, {10, 120, 10}},
      {"grey", halves(8, 8, 1, {200, 0, 0}, {30, 0, 0}), {200, 200, 200}, {30, 30, 30}},
  };
  eng::JpegEncoder encoder;
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      // Starts with stale bytes: if encode appended instead of replacing, the output would not
      // begin with a JPEG header.
      std::vector<std::uint8_t> bytes{1, 2, 3};
      ASSERT_TRUE(encoder.encode(c.image, bytes)) << c.what;
      Image back;
      std::string error;
      ASSERT_TRUE(eng::decodeImage(bytes, back, error, 3)) << c.what << ": " << error;
      EXPECT_EQ(back.width, c.image.width) << c.what;
      EXPECT_EQ(back.height, c.image.height) << c.what;
      const auto at = [&](int x, int y) { return &back.pixels[std::size_t((y * back.width + x) * 3)]; };
      for (int k = 0; k < 3; ++k) {
        // Rows 1 and height - 2 keep clear of the colour change at height / 2; for the 8 x 8
        // picture that is rows 1 and 6 around row 4.
        EXPECT_TRUE(near(at(back.width / 2, 1)[k], c.top[std::size_t(k)])) << c.what << " top, channel " << k;
        EXPECT_TRUE(near(at(back.width / 2, back.height - 2)[k], c.bottom[std::size_t(k)])) << c.what << " bottom";
      }
    }
}

TEST(JpegEncoder, AnEmptyOrMalformedPictureGivesFalseAndNoBytes) {
  Image empty;
  Image shortRows;
  shortRows.resize(10, 10, 3);
  // The size still claims 10 x 10 x 3 = 300 bytes while only 10 are left.
  shortRows.pixels.resize(10);
  Image twoChannels;
  twoChannels.resize(4, 4, 2);
  eng::JpegEncoder encoder;
  for (const Image* image : {&empty, &shortRows, &twoChannels}) {
    std::vector<std::uint8_t> bytes{9};
    EXPECT_FALSE(encoder.encode(*image, bytes));
    EXPECT_TRUE(bytes.empty());
  }
  // The encoder still works after refusing.
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(encoder.encode(halves(4, 4, 3, {0, 0, 0}, {255, 255, 255}), bytes));
  EXPECT_GT(bytes.size(), 100u);
}

TEST(JpegEncoder, AHigherQualityWritesMoreBytes) {
  Image noisy;
  noisy.resize(60, 80, 3);
  // Neighbouring bytes jump widely (0, 138, 25, 163, ...), giving fine detail whose cost depends
  // strongly on quality.
  for (std::size_t i = 0; i < noisy.pixels.size(); ++i) noisy.pixels[i] = std::uint8_t((i * 7919) % 251);
  std::vector<std::uint8_t> low, high;
  ASSERT_TRUE(eng::encodeJpeg(noisy, low, 20));
  ASSERT_TRUE(eng::encodeJpeg(noisy, high, 95));
  EXPECT_LT(low.size(), high.size());
}

}  // namespace
