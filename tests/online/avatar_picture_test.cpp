// Which downloaded pictures become a row's avatar.
#include <gtest/gtest.h>

#include "engine/render/image_codec.h"
#include "online/avatar_picture.h"

namespace {

std::vector<std::uint8_t> png(int width, int height) {
  eng::Image image;
  image.width = width;
  image.height = height;
  // Widening the width first makes the whole product std::size_t, four bytes for each pixel.
  image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 200);
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(eng::encodePng(image, bytes));
  return bytes;
}

TEST(AvatarPicture, AFaceSizedPictureIsTakenAndAnythingLargerOrBrokenIsDropped) {
  eng::Image out;
  std::string error;
  // A width of 1024 is the largest taken; the first refused row is one pixel wider.
  EXPECT_TRUE(DecodeAvatar(png(1024, 8), out, error)) << error;
  EXPECT_EQ(out.width, 1024);
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } dropped[] = {
      {"wider than 1024", png(1025, 1)},
      {"taller than 1024", png(1, 1025)},
      {"over 1 MiB", std::vector<std::uint8_t>(kMaxAvatarBytes + 1, 0)},
      {"not a picture", {'<', 'h', 't', 'm', 'l', '>'}},
  };
  for (const auto& c : dropped) {
    // Each refusal starts from a copy of the good picture, so a width still at 1024 shows the
    // failed decode did not replace it.
    eng::Image kept = out;
    // Cleared so that an earlier row's message cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(DecodeAvatar(c.bytes, kept, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(kept.width, 1024) << c.what;
  }
}

}  // namespace
