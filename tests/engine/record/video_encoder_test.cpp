// The encoder on its own: a disk that fills up mid-recording reports the failure and leaves the
// fragments written before it playable.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "engine/record/video_encoder.h"
#include "tests/support/test_app.h"
#include "tests/support/video_probe.h"

namespace eng::detail {
namespace {

constexpr glm::ivec2 kSize{160, 120};

// Frames of noise, so each one costs the file real bytes.
std::vector<std::uint8_t> noiseFrame(unsigned seed) {
  std::vector<std::uint8_t> rgba(std::size_t(kSize.x * kSize.y * 4));
  for (auto& b : rgba) b = std::uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
  return rgba;
}

// In a child process whose files may not grow past `limit` bytes, as on a full disk: exits 0 when
// the encoder said it could not write, 1 when it claimed to have written everything.
int recordIntoFullDisk(const std::filesystem::path& file, rlim_t limit) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    const rlimit cap{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &cap);
    VideoEncoder encoder;
    std::string error;
    if (!encoder.open(file, kSize, error)) ::_exit(2);
    for (int i = 0; i < 300; ++i)
      if (!encoder.write(noiseFrame(unsigned(i)).data(), kSize, i, error)) ::_exit(0);
    ::_exit(encoder.finish(error) ? 1 : 0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(VideoEncoder, AFullDiskIsReportedAndThePartWrittenStaysPlayable) {
  if (!testing::haveFfprobe()) GTEST_SKIP() << "ffprobe is not installed (Debian package ffmpeg)";
  std::string why;
  if (!VideoEncoder::available(why)) GTEST_SKIP() << why;
  const auto file = testing::freshTempDir("full-disk") / "run.mp4";
  ASSERT_EQ(recordIntoFullDisk(file, 400 * 1024), 0) << "the encoder did not notice the full disk";
  std::string error;
  const auto facts = testing::probeVideo(file, error);
  ASSERT_TRUE(facts) << error;
  EXPECT_EQ(facts->codec, "h264");
  EXPECT_GT(facts->duration, 0.9) << "at least the first whole second survives";
  EXPECT_LT(facts->duration, 10.0);
}

TEST(VideoEncoder, OddSidesLoseTheirLastRowAndColumnAndTinyPicturesAreRefused) {
  if (!testing::haveFfprobe()) GTEST_SKIP() << "ffprobe is not installed (Debian package ffmpeg)";
  std::string why;
  if (!VideoEncoder::available(why)) GTEST_SKIP() << why;
  const auto folder = testing::freshTempDir("odd-size");
  VideoEncoder encoder;
  std::string error;
  EXPECT_FALSE(encoder.open(folder / "tiny.mp4", {1, 1}, error));
  EXPECT_NE(error.find("too small"), std::string::npos) << error;
  const glm::ivec2 odd{161, 121};
  ASSERT_TRUE(encoder.open(folder / "odd.mp4", odd, error)) << error;
  std::vector<std::uint8_t> rgba(std::size_t(odd.x * odd.y * 4), 128);
  for (int i = 0; i < 15; ++i) ASSERT_TRUE(encoder.write(rgba.data(), odd, i, error)) << error;
  ASSERT_TRUE(encoder.finish(error)) << error;
  const auto facts = testing::probeVideo(folder / "odd.mp4", error);
  ASSERT_TRUE(facts) << error;
  EXPECT_EQ(glm::ivec2(facts->width, facts->height), glm::ivec2(160, 120));
  EXPECT_EQ(facts->frames, 15);
}

}  // namespace
}  // namespace eng::detail
