// Pictures from outside through the capped decoder: hostile headers, damaged data and a JPEG made
// to take the decoder forever are refused with a reason, and the picture held before stays.
#include <gtest/gtest.h>

#include "engine/render/image_codec.h"
#include "tests/support/hostile_pictures.h"

namespace eng {
namespace {

using testing::firstHalf;
using testing::jpegClaiming;
using testing::plainPng;
using testing::pngClaiming;
using testing::progressiveJpeg;

// Passes made-up PNG and JPEG bytes to decodeImage under one set of limits on bytes and sides. Bad
// input must come back false with a message naming its fault and leave the caller's picture alone;
// good input must fill a picture with the channels asked for.
constexpr std::size_t kMaxBytes = 1 << 20;
constexpr int kMaxSide = 1024;

// The picture a million wide and one high has fewer pixels than 1024 * 1024 = 1048576, so a limit
// on area alone would let it through; the limit on each side refuses it. The JPEG with 253 scans
// is small in its sides, so only counting scans stops it.
TEST(UntrustedPicture, HostilePicturesAreRefusedWithAReasonAndThePictureHeldStays) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;  // a part of the message
  } cases[] = {
      {"PNG claiming 100000 x 100000", pngClaiming(100000, 100000), "100000 x 100000 pixels is larger"},
      {"PNG claiming a million pixels wide", pngClaiming(1000000, 1), "1000000 x 1 pixels is larger"},
      {"truncated PNG", firstHalf(plainPng(300, 300)), "broken PNG"},
      {"JPEG claiming 60000 x 60000", jpegClaiming(60000, 60000), "60000 x 60000 pixels is larger"},
      {"truncated JPEG", firstHalf(progressiveJpeg(256, 0)), "broken JPEG"},
      {"JPEG bomb of 253 scans", progressiveJpeg(256, 3), "more than 100 scans"},
      {"neither PNG nor JPEG", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "not a PNG or JPEG"},
      {"only a PNG signature", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "broken PNG"},
      {"only a JPEG start", {0xFF, 0xD8, 0xFF}, "broken JPEG"},
  };
  for (const auto& c : cases) {
    Image held;
    // A size and channel count that no case has, so a picture overwritten by a refused decode
    // would show.
    held.resize(3, 3, 4);
    const auto version = held.version;
    std::string error;
    EXPECT_FALSE(decodeImage(c.bytes, kMaxBytes, kMaxSide, kMaxSide, held, error, 4)) << c.what;
    // Matching the message ties each refusal to its own cause; a case refused for some other
    // reason fails.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << " gave \"" << error << "\"";
    EXPECT_EQ(held.version, version) << c.what;
    EXPECT_EQ(held.width, 3) << c.what;
  }
}

// The PNG is exactly kMaxSide wide, so this also shows that the limit itself is allowed.
TEST(UntrustedPicture, UsualPicturesDecodeToTheirSizeInEitherChannelCount) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int side;
  } cases[] = {
      {"PNG", plainPng(kMaxSide, 5), kMaxSide},
      {"progressive JPEG", progressiveJpeg(200, 0), 200},
  };
  for (const auto& c : cases)
    for (int channels : {3, 4}) {
      Image out;
      std::string error;
      // Stops the test here on failure, as the size checks below mean nothing without a decoded
      // picture.
      ASSERT_TRUE(decodeImage(c.bytes, kMaxBytes, kMaxSide, kMaxSide, out, error, channels)) << c.what << ": " << error;
      EXPECT_EQ(out.width, c.side) << c.what;
      // The count follows the request, not what the file stores.
      EXPECT_EQ(out.channels, channels) << c.what;
      // Rows are packed tightly, with no padding between them.
      EXPECT_EQ(out.pixels.size(), std::size_t(out.width) * std::size_t(out.height) * std::size_t(channels)) << c.what;
    }
}

}  // namespace
}  // namespace eng
