// The recorder in the real game on the offscreen host: a scripted run recorded through the record
// button is a video that ffprobe reads at the window's size and for the seconds of game time it
// covered, a share writes the game's name and score into it, a video that cannot be written ends
// the recording without stopping the run, and a crash stops the recording.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/run_program.h"
#include "tests/support/test_app.h"
#include "tests/support/video_probe.h"

namespace {

using eng::testing::freshTempDir;
using eng::testing::probeVideo;
using eng::testing::runProgram;
using eng::testing::VideoFacts;

// The folder of the scripts that play() names.
const std::filesystem::path kScripts = VELLORAN_TEST_DIR;
constexpr int kWidth = 360, kHeight = 640;

// Each test gets a fresh data folder, plays one script in the game as a separate process, and then
// judges only what that process left behind: JSON dumps, videos and the log.
class RecorderOffscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running at all.
    if (!eng::testing::haveFfprobe()) GTEST_SKIP() << "ffprobe is not installed (Debian package ffmpeg)";
    data_ = freshTempDir("recorder");
  }
  // Plays the script offscreen; skips where the game cannot draw.
  void play(const std::string& script) {
    const auto run = runProgram({VELLORAN_GAME, "--offscreen", "--size", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                 "--data-dir", data_.string(), "--seed", "1", "--script", (kScripts / script).string(),
                                 "--score-server", "off", "--room-server", "off"},
                                data_);
    ASSERT_TRUE(run.started) << "the game did not start";
    // Only a failure to draw is skipped. Output that mentions "offscreen" but also "script failed"
    // means that the game did run, so it goes on to the exit code check and fails there.
    if (run.exitCode != 0 && run.output.find("offscreen") != std::string::npos &&
        run.output.find("script failed") == std::string::npos)
      GTEST_SKIP() << "cannot draw here: " << run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  nlohmann::json dump(const std::string& name) {
    std::ifstream in(data_ / name);
    // With exceptions turned off, a malformed dump gives a discarded value instead of a throw.
    return nlohmann::json::parse(in, nullptr, false);
  }
  VideoFacts probe(const nlohmann::json& dumped) {
    const std::filesystem::path file = dumped["recorder"]["lastFile"].get<std::string>();
    std::string error;
    // The dump may name the video relative to the data folder.
    auto facts = probeVideo(file.is_absolute() ? file : data_ / file, error);
    EXPECT_TRUE(facts) << error;
    // The failure is already recorded above; empty facts let the remaining checks run and report
    // as well.
    return facts.value_or(VideoFacts{});
  }
  std::filesystem::path data_;
};

TEST_F(RecorderOffscreen, ThreeSecondsOfARunBecomeAVideoThatTheShareTagsAndHandsOver) {
  play("recorder_answers.script");
  // GTEST_SKIP inside play() returns from play() only, so the body has to leave by itself.
  if (IsSkipped()) return;
  const auto recorded = dump("recorded.json");
  const VideoFacts facts = probe(recorded);
  EXPECT_EQ(facts.codec, "h264");
  EXPECT_EQ(facts.width, kWidth);
  EXPECT_EQ(facts.height, kHeight);
  // Anything from 2.5 to 3.5 seconds passes.
  EXPECT_NEAR(facts.duration, 3.0, 0.5);

  const auto shared = dump("shared.json");
  const VideoFacts tagged = probe(shared);
  // at() throws on a missing tag, so count() is asked first and a missing name becomes an ordinary
  // failed comparison.
  EXPECT_EQ(tagged.tags.count("name") ? tagged.tags.at("name") : "", "Velloran");
  ASSERT_TRUE(tagged.tags.count("score"));
  EXPECT_NEAR(std::stod(tagged.tags.at("score")), shared["Modules"]["totalScore"].get<double>(), 0.01);
  // Writing the tags must neither cut nor lengthen the video, hence a much tighter tolerance than
  // for the recording itself.
  EXPECT_NEAR(tagged.duration, facts.duration, 0.05);
  const std::string opened = shared["device"]["lastOpenedUrl"].get<std::string>();
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(opened.rfind("file://", 0), 0u) << opened;
  EXPECT_NE(opened.find("/recordings"), std::string::npos) << "the share opens the recordings' folder: " << opened;
  ASSERT_TRUE(shared["recorder"]["thumbnail"].is_string()) << "no thumbnail was written";
  std::filesystem::path thumbnail = shared["recorder"]["thumbnail"].get<std::string>();
  std::filesystem::path video = shared["recorder"]["lastFile"].get<std::string>();
  // replace_extension changes `video` itself, which from here on names the picture and no longer
  // the recording.
  EXPECT_EQ(thumbnail, video.replace_extension(".png")) << "the thumbnail lies beside its video";
  EXPECT_TRUE(std::filesystem::exists(thumbnail.is_absolute() ? thumbnail : data_ / thumbnail));
}

TEST_F(RecorderOffscreen, AVideoThatCannotBeWrittenEndsTheRecordingAndTheButtonShowsIt) {
  // A plain file takes the name of the recordings folder, so no video can be created under it. It
  // has to exist before the game starts; the temporary stream closes at the end of this statement.
  std::ofstream(data_ / "recordings") << "in the way";
  play("recorder_unwritable.script");
  if (IsSkipped()) return;
  std::ifstream log(data_ / "velloran.log");
  const std::string text{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(text.find("recording ended: cannot write"), std::string::npos) << text;
}

TEST_F(RecorderOffscreen, ACrashStopsTheRecording) {
  play("recorder_crash.script");
  if (IsSkipped()) return;
  // ffprobe finding a codec and a duration shows that the file left by the crash is a readable
  // video, not a torn one.
  const VideoFacts facts = probe(dump("crashed.json"));
  EXPECT_EQ(facts.codec, "h264");
  EXPECT_GT(facts.duration, 1.0);
}

}  // namespace
