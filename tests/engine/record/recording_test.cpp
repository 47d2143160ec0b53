// The recording service as a game meets it: on a drawing host it becomes ready, records the drawn
// frames at 30 a second of game time, and a file comes out that ffprobe reads as H.264 video of
// the window's size. Whatever stops a recording early leaves the game running and the part
// recorded readable.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/device/device.h"
#include "engine/record/recording.h"
#include "engine/record/recording_service.h"
#include "engine/render/image_codec.h"
#include "engine/render/window_host.h"
#include "tests/engine/render/offscreen_app.h"
#include "tests/support/test_app.h"
#include "tests/support/video_probe.h"

namespace eng {
namespace {

using testing::OffscreenApp;

// Both sides are even because the encoder drops the last column or row of an odd side, 161x121
// becoming 160x120, and the size checks below compare exactly.
constexpr glm::ivec2 kSize{320, 240};

// Counts only the ready calls that arrive with enabled set, so a call with false leaves `ready`
// unchanged.
struct Heard final : RecordingListener {
  int ready = 0;
  int uploads = 0;
  glm::ivec2 thumbnail{0};
  void onReadyForRecording(bool enabled) override { ready += enabled ? 1 : 0; }
  void onUploadCompleted(int) override { ++uploads; }
  void onThumbnail(const Image& picture) override { thumbnail = {picture.width, picture.height}; }
};

class RecordingTest : public ::testing::Test {
 protected:
  // A skip or a failed assertion in here also keeps the test body from running, so the bodies can
  // use `game_` and a ready service without checking.
  void SetUp() override {
    std::string why;
    game_ = OffscreenApp::start(kSize, why, "Empty", VELLORAN_TEST_FIXTURES "/loop");
    if (!game_) GTEST_SKIP() << "cannot draw here: " << why;
    // Something that changes on every frame, so the encoder has real pictures to code.
    testing::addCamera(game_->world(), {0, 0, -6});
    box_ = testing::addMeshObject(game_->world(), testing::boxMesh({0.9f, 0.4f, 0.1f, 1.0f}), {0, 0, 0});
    // Gives up after 600 rounds, at least 3 seconds of sleeping. The sleep lets real time pass,
    // which drawing frames alone may hardly do.
    for (int i = 0; i < 600 && !Recording::ready(); ++i) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(Recording::ready()) << "the recording service never became ready on a drawing host";
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Turns the box 3 degrees a frame, a full turn in 120 frames: frame 130 gives 390 % 360 =
      // 30.
      if (box_) box_->transform().setEulerAngles({0.0f, float(game_->world().clock().frameCount() * 3 % 360), 0.0f});
      game_->frames(1);
    }
  }
  // Goes past the public calls to the service itself and dereferences it unchecked, so it belongs
  // after the wait in SetUp. The tests call it before they read a file or a listener's results.
  void settle() { detail::RecordingService::active()->settle(); }
  // A failed probe marks the test failed but doesn't end it: the caller gets default facts and
  // goes on to its own checks.
  testing::VideoFacts probe(const std::filesystem::path& file) {
    std::string error;
    auto facts = testing::probeVideo(file, error);
    EXPECT_TRUE(facts) << error;
    return facts.value_or(testing::VideoFacts{});
  }
  std::unique_ptr<OffscreenApp> game_;
  // Points into the world that `game_` owns, so it is good only while `game_` lives.
  GameObject* box_ = nullptr;
};

// Has to be a macro: GTEST_SKIP returns from the function it stands in, and inside a helper it
// would leave only the helper.
#define SKIP_WITHOUT_FFPROBE() \
  if (!testing::haveFfprobe()) GTEST_SKIP() << "ffprobe is not installed (Debian package ffmpeg)"

TEST_F(RecordingTest, ThreeSecondsOfFramesBecomeThreeSecondsOfVideoAtTheWindowsSize) {
  SKIP_WITHOUT_FFPROBE();
  ASSERT_TRUE(Recording::start());
  // The game runs 60 frames a second and the video 30, so 180 frames make 3 seconds and 90
  // pictures.
  frames(180);
  ASSERT_TRUE(Recording::stop());
  settle();
  const auto file = Recording::lastFile();
  EXPECT_EQ(file.parent_path().filename(), "recordings");
  const auto facts = probe(file);
  EXPECT_EQ(facts.codec, "h264");
  EXPECT_EQ(facts.width, kSize.x);
  EXPECT_EQ(facts.height, kSize.y);
  EXPECT_NEAR(facts.duration, 3.0, 0.1);
  EXPECT_EQ(facts.frames, 90);
}

TEST_F(RecordingTest, ThePausedStretchIsLeftOutOfTheVideo) {
  SKIP_WITHOUT_FFPROBE();
  ASSERT_TRUE(Recording::start());
  frames(60);
  ASSERT_TRUE(Recording::pause());
  // If the pause counted, these 90 frames would add 1.5 seconds and the video would last 3.5
  // instead of 2.0.
  frames(90);
  ASSERT_TRUE(Recording::resume());
  frames(60);
  ASSERT_TRUE(Recording::stop());
  settle();
  EXPECT_NEAR(probe(Recording::lastFile()).duration, 2.0, 0.1);
}

TEST_F(RecordingTest, EachOperationActsOnlyInTheStateItBelongsTo) {
  struct Step {
    const char* what;
    bool (*operation)();
    bool answer;
    RecordingState after;
  };
  // The order matters, as a step starts in the state the one before it left. The last one chains
  // three calls with &&, so it answers true only if all of them did.
  const Step steps[] = {
      {"stop while idle", Recording::stop, false, RecordingState::idle},
      {"pause while idle", Recording::pause, false, RecordingState::idle},
      {"resume while idle", Recording::resume, false, RecordingState::idle},
      {"start", Recording::start, true, RecordingState::recording},
      {"start again", Recording::start, false, RecordingState::recording},
      {"resume while recording", Recording::resume, false, RecordingState::recording},
      {"pause", Recording::pause, true, RecordingState::paused},
      {"pause while paused", Recording::pause, false, RecordingState::paused},
      {"resume", Recording::resume, true, RecordingState::recording},
      {"stop", Recording::stop, true, RecordingState::idle},
      {"stop again", Recording::stop, false, RecordingState::idle},
      {"stop from a pause", [] { return Recording::start() && Recording::pause() && Recording::stop(); }, true,
       RecordingState::idle},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(step.operation(), step.answer) << step.what;
    // Checked before any further frame runs, so the state must change within the call itself.
    EXPECT_EQ(Recording::state(), step.after) << step.what;
    frames(3);
  }
}

TEST_F(RecordingTest, ThumbnailTagsPlayAndShareReachTheFileAndTheListener) {
  SKIP_WITHOUT_FFPROBE();
  Heard heard;
  Recording::addListener(&heard);
  // The frame leaves room for the ready notice to come either at once or during the next frame.
  frames(1);
  EXPECT_EQ(heard.ready, 1) << "a listener added after the service became ready is told so";
  EXPECT_FALSE(Recording::takeThumbnail()) << "nothing recorded yet";
  EXPECT_FALSE(Recording::showShareScreen()) << "nothing recorded yet";
  ASSERT_TRUE(Recording::start());
  frames(40);
  ASSERT_TRUE(Recording::stop());
  ASSERT_TRUE(Recording::takeThumbnail());
  settle();
  EXPECT_EQ(heard.thumbnail, kSize);
  const auto png = Recording::lastThumbnail();
  EXPECT_EQ(png.parent_path(), Recording::lastFile().parent_path());
  EXPECT_EQ(png.extension(), ".png");
  std::ifstream in(png, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  Image decoded;
  std::string error;
  ASSERT_TRUE(decodeImage(bytes, decoded, error)) << error;
  EXPECT_EQ(glm::ivec2(decoded.width, decoded.height), kSize);

  ASSERT_TRUE(Recording::playLast());
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(Device::lastOpenedUrl().rfind("file://", 0), 0u);
  EXPECT_NE(Device::lastOpenedUrl().find(Recording::lastFile().filename().string()), std::string::npos);

  Recording::setMetadata("name", "Velloran Run");
  Recording::setMetadata("score", "1234.5");
  ASSERT_TRUE(Recording::showShareScreen());
  settle();
  EXPECT_EQ(heard.uploads, 1);
  EXPECT_EQ(Device::lastOpenedUrl().find(Recording::lastFile().filename().string()), std::string::npos)
      << "the share opens the folder, not the file";
  // The path is asked for again after the share, since the tags are expected in the file that is
  // now the last one.
  const auto facts = probe(Recording::lastFile());
  EXPECT_EQ(facts.tags.count("name") ? facts.tags.at("name") : "", "Velloran Run");
  EXPECT_EQ(facts.tags.count("score") ? facts.tags.at("score") : "", "1234.5");
  EXPECT_NEAR(facts.duration, 40.0 / 60.0, 0.1) << "the tagged copy keeps every frame";
  Recording::removeListener(&heard);
}

TEST_F(RecordingTest, AResizedWindowEndsTheRecordingAndKeepsWhatWasRecorded) {
  SKIP_WITHOUT_FFPROBE();
  ASSERT_TRUE(Recording::start());
  frames(60);
  // The cast to a reference throws if the host is not a WindowHost, so the test fails here instead
  // of going on without a resize.
  dynamic_cast<WindowHost&>(game_->app().host()).resize({300, 200});
  frames(2);
  EXPECT_EQ(Recording::state(), RecordingState::idle);
  EXPECT_FALSE(Recording::stop()) << "already ended";
  settle();
  const auto facts = probe(Recording::lastFile());
  // Still 320, not 300: the size is that of the window when the recording started.
  EXPECT_EQ(facts.width, kSize.x);
  EXPECT_NEAR(facts.duration, 1.0, 0.1);
  ASSERT_TRUE(Recording::start()) << "a new recording takes the new size";
  frames(30);
  ASSERT_TRUE(Recording::stop());
  settle();
  EXPECT_EQ(probe(Recording::lastFile()).width, 300);
}

TEST_F(RecordingTest, AVideoThatCannotBeOpenedEndsTheRecordingAndTheGameGoesOn) {
  // A file where the recordings folder should be: the video cannot be made.
  std::ofstream(game_->app().dataDir() / "recordings") << "in the way";
  // Starting succeeds even though the file can't be made. The failure shows only later, once the
  // service has settled and frames have run.
  ASSERT_TRUE(Recording::start());
  frames(10);
  settle();
  frames(2);
  EXPECT_EQ(Recording::state(), RecordingState::idle);
  EXPECT_FALSE(Recording::stop());
  frames(5);
  // The obstacle is still in place, so true means only that a recording began; it is stopped
  // before any frame runs.
  EXPECT_TRUE(Recording::start()) << "the next recording is tried afresh";
  ASSERT_TRUE(Recording::stop());
}

// Uses TestApp rather than the fixture, whose SetUp insists on a ready service.
TEST(RecordingHeadless, TheServiceIsNeverReadyAndEveryOperationIsInert) {
  testing::TestApp game;
  game.frames(30);
  EXPECT_FALSE(Recording::ready());
  EXPECT_FALSE(Recording::start());
  EXPECT_FALSE(Recording::pause());
  EXPECT_FALSE(Recording::resume());
  EXPECT_FALSE(Recording::stop());
  EXPECT_FALSE(Recording::takeThumbnail());
  EXPECT_FALSE(Recording::playLast());
  EXPECT_FALSE(Recording::showShareScreen());
  EXPECT_TRUE(Recording::lastFile().empty());
  // Refused calls must leave no trace on disk either, not even an empty folder.
  EXPECT_FALSE(std::filesystem::exists(game.dataDir() / "recordings"));
}

}  // namespace
}  // namespace eng
