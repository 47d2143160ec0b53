// The showcase as a person sees it: a real offscreen frame of the game, read back as pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/render/image_codec.h"
#include "tests/support/test_app.h"

namespace {

namespace fs = std::filesystem;

glm::ivec3 pixel(const eng::Image& image, int x, int yFromTop) {
  const std::size_t at = (std::size_t(yFromTop) * std::size_t(image.width) + std::size_t(x)) * std::size_t(image.channels);
  return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

TEST(Showcase, DrawsItsMeshesTextAndWidgets) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (make test runs this under Xvfb)";
  const fs::path dir = eng::testing::freshTempDir("showcase");
  std::ofstream(dir / "shot.script") << "frames 3\nscreenshot " << (dir / "shot.png").string() << "\n";
  const std::string command = std::string("'") + VELLORAN_GAME + "' --offscreen --score-server off --scene showcase --data-dir '" +
                              (dir / "data").string() + "' --script '" + (dir / "shot.script").string() + "' 2> '" +
                              (dir / "log.txt").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(dir / "shot.png", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  eng::Image shot;
  std::string error;
  ASSERT_TRUE(eng::decodeImage(bytes, shot, error)) << error;
  ASSERT_EQ(shot.width, 480);
  ASSERT_EQ(shot.height, 800);

  // The sky: blue at the top, warm towards the horizon.
  const glm::ivec3 top = pixel(shot, 240, 5);
  EXPECT_GT(top.z, top.x + 40) << "blue sky at the top";
  // The slider at half: its left half filled orange, its right half dark.
  const glm::ivec3 filled = pixel(shot, 150, 610), empty = pixel(shot, 330, 610);
  EXPECT_GT(filled.x, 200);
  EXPECT_GT(filled.y, 120);
  EXPECT_LT(empty.x, 100);
  // The languages panel: light background with dark text pixels on the English line.
  int dark = 0;
  for (int x = 28; x < 220; ++x) dark += pixel(shot, x, 264).x < 100;
  EXPECT_GT(dark, 15) << "text on the first line";
  // The track under the panels: lit ground in the lower middle, not the clear colour.
  const glm::ivec3 ground = pixel(shot, 240, 580);
  EXPECT_GT(ground.x, ground.z) << "warm ground";
}

}  // namespace
