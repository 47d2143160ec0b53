// The script's screenshot command on the offscreen host, and the picture codecs behind it.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/jpeg/jpeg_encoder.h"
#include "engine/render/image_codec.h"
#include "engine/render/image_scale.h"
#include "engine/render/window_host.h"
#include "offscreen_app.h"
#include "tests/support/test_app.h"

namespace eng::testing {
namespace {

// Runs small scripts in a complete offscreen app and looks at the exit code and the PNG they
// leave, then checks the picture code on its own. runScript writes the script into a fresh folder,
// opens the host, starts the app and returns the exit code, or nothing with a reason, on which the
// tests skip. The remaining tests encode pictures in memory and decode them again, check that a
// refused decode gives a reason, and shrink a picture to fit.
struct ScriptRun {
  // Stays -1 until the app has run, apart from the 0 and 1 the tests expect.
  int exitCode = -1;
  std::filesystem::path folder;
};

// Runs a script on the offscreen host as `velloran --offscreen --script FILE` would.
std::optional<ScriptRun> runScript(const std::string& script, std::string& why) {
  ScriptRun run;
  run.folder = freshTempDir("screenshot");
  const auto file = run.folder / "script.txt";
  // "{dir}" in a script stands for this run's own folder.
  std::string text = script;
  // Searches again after each replacement, so a script may name the folder more than once; 5 is
  // the length of "{dir}".
  for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}"))
    text.replace(at, 5, run.folder.string());
  // The temporary stream closes at the end of this statement, so the script is wholly on disk
  // before the app starts.
  std::ofstream(file) << text;
  Options o;
  o.host = HostKind::offscreen;
  o.width = 40;
  o.height = 30;
  o.dataDir = run.folder / "data";
  o.contentDir = kRenderFixtures / "scene";
  o.scene = "RedBox";
  o.script = file;
  // The host is opened before the App is built, so a machine that cannot draw returns early with
  // the reason in `why`.
  auto host = WindowHost::open(HostKind::offscreen, o, why);
  if (!host) return std::nullopt;
  App app(o);
  // The host is handed over before start(), and the App owns it from here on.
  app.setHost(std::move(host));
  if (!app.start(GameSetup{})) {
    why = "the app did not start";
    return std::nullopt;
  }
  run.exitCode = app.run();
  return run;
}

TEST(Screenshot, ScriptWritesTheFrameAsPng) {
  std::string why;
  const auto folder = freshTempDir("shot-out");
  const auto shot = folder / "frame.png";
  // Draws two frames first, since a shot needs a drawn frame to take.
  auto run = runScript("frames 2\nscreenshot " + shot.string() + "\n", why);
  if (!run) GTEST_SKIP() << "cannot draw here: " << why;
  ASSERT_EQ(run->exitCode, 0);
  Image picture;
  std::string error;
  ASSERT_TRUE(readImageFile(shot, picture, error, 3)) << error;
  EXPECT_EQ(picture.width, 40);
  EXPECT_EQ(picture.height, 30);
  // The red box covers the middle of the 40 x 30 frame, and the corner shows the blue behind it.
  EXPECT_TRUE(looksLike(pixelAt(picture, 20, 15), {255, 0, 0}, 0));
  EXPECT_TRUE(looksLike(pixelAt(picture, 1, 1), {0, 0, 255}, 0));
  // No partly written file may be left beside the finished shot.
  EXPECT_FALSE(std::filesystem::exists(folder / "frame.png.partial"));
}

TEST(Screenshot, ScriptFailsWhenTheShotCannotBeTaken) {
  struct Case {
    const char* what;
    std::string script;
  };
  // The first script draws no frame before its shot; the second has a frame but no folder to write
  // into.
  const Case cases[] = {
      {"before any frame", "screenshot {dir}/never.png\n"},
      {"into a missing folder", "frames 1\nscreenshot {dir}/missing/folder/shot.png\n"},
  };
  for (const Case& c : cases) {
    std::string why;
    auto run = runScript(c.script, why);
    if (!run) GTEST_SKIP() << "cannot draw here: " << why;
    // A failed command has to reach the caller as exit code 1, not just as a message.
    EXPECT_EQ(run->exitCode, 1) << c.what;
  }
}

TEST(PictureCodec, JpegOfASmallPictureDecodesToTheSameSizeAndColours) {
  Image rgb;
  rgb.resize(60, 80, 3);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 60; ++x) {
      // Rows are packed without gaps, three bytes a pixel: x = 2, y = 1 starts at byte (60 + 2) *
      // 3 = 186.
      std::uint8_t* p = &rgb.pixels[std::size_t((y * 60 + x) * 3)];
      p[0] = y < 40 ? 230 : 20;
      p[1] = 40;
      p[2] = y < 40 ? 20 : 230;
    }
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(encodeJpeg(rgb, bytes));
  // The raw picture is 60 * 80 * 3 = 14400 bytes, so the JPEG must stay under 3600.
  EXPECT_LT(bytes.size(), rgb.pixels.size() / 4) << "small enough to send often";
  Image back;
  std::string error;
  ASSERT_TRUE(decodeImage(bytes, back, error, 3)) << error;
  EXPECT_EQ(back.width, 60);
  EXPECT_EQ(back.height, 80);
  // pixelAt counts from the bottom, so y = 60 is stored row 19, in the top half. JPEG loses a
  // little, hence the tolerance of 12, and the point is far from the colour edge at row 40.
  EXPECT_TRUE(looksLike(pixelAt(back, 30, 60), {230, 40, 20}, 12)) << "the top half";
  EXPECT_TRUE(looksLike(pixelAt(back, 30, 20), {20, 40, 230}, 12));
}

TEST(PictureCodec, BytesThatAreNoUsablePictureAreRefusedWithAReason) {
  Image big;
  big.resize(100, 100, 4);
  std::vector<std::uint8_t> png;
  ASSERT_TRUE(encodePng(big, png));
  // The first half keeps the signature and header, so the decoder gets past those before the data
  // runs out.
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2));
  const std::vector<std::uint8_t> garbage{'G', 'I', 'F', '8', '9', 'a', 0, 1, 2, 3};

  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::int64_t maxPixels;
  };
  // 1 << 24 pixels is far above the picture's 10000, so the first three cases fail for their bytes
  // alone; the last is a good PNG against a limit of 5000.
  const Case cases[] = {
      {"empty", {}, 1 << 24},
      {"not a picture", garbage, 1 << 24},
      {"cut short", truncated, 1 << 24},
      {"larger than allowed", png, 5000},
  };
  for (const Case& c : cases) {
    Image out;
    // Gives the picture something to lose: its version must be the same after the refusal.
    out.resize(1, 1, 3);
    const auto version = out.version;
    std::string error;
    EXPECT_FALSE(decodeImage(c.bytes, out, error, 3, c.maxPixels)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(out.version, version) << c.what << ": the picture was left as it was";
  }
}

TEST(PictureCodec, APeersPictureIsCheckedForItsBytesAndItsSidesBeforeDecoding) {
  Image picture;
  picture.resize(130, 90, 3);
  std::vector<std::uint8_t> jpeg;
  ASSERT_TRUE(encodeJpeg(picture, jpeg));
  struct Case {
    const char* what;
    std::size_t maxBytes;
    int maxWidth, maxHeight;
    bool decodes;
  };
  // Each refused case breaks one limit and keeps the others, and the first case sits exactly on
  // all three, so the limits themselves are allowed.
  const Case cases[] = {
      {"within every limit", jpeg.size(), 130, 90, true},
      {"one byte over", jpeg.size() - 1, 130, 90, false},
      {"too wide", jpeg.size(), 128, 128, false},
      {"too tall", jpeg.size(), 200, 89, false},
  };
  for (const Case& c : cases) {
    Image out;
    std::string error;
    EXPECT_EQ(decodeImage(jpeg, c.maxBytes, c.maxWidth, c.maxHeight, out, error, 3), c.decodes) << c.what;
    // The message is empty exactly when the decode succeeds.
    EXPECT_EQ(error.empty(), c.decodes) << c.what << ": " << error;
    if (c.decodes) {
      EXPECT_EQ(out.width, 130);
    }
  }
}

TEST(PictureScale, APictureShrinksToFitKeepingItsShape) {
  Image wide;
  wide.resize(200, 150, 3);
  for (std::size_t i = 0; i < wide.pixels.size(); ++i) wide.pixels[i] = 100;
  const Image fit = scaledToFit(wide, 128, 128);
  // The tighter side decides: 128 / 200 = 0.64 is less than 128 / 150, and 150 * 0.64 = 96.
  EXPECT_EQ(fit.width, 128);
  EXPECT_EQ(fit.height, 96);
  EXPECT_EQ(fit.pixels[0], 100) << "an even picture stays even";
  const Image small = scaledToFit(fit, 128, 128);
  EXPECT_EQ(small.width, 128) << "a picture that fits stays as it is";
}

}  // namespace
}  // namespace eng::testing
