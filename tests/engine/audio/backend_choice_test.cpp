// Which sound a game gets: silence on the headless host, and silence with one log line when the
// sound device is missing.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/backend_choice.h"
#include "engine/time/clock.h"
#include "tests/engine/audio/audio_test_support.h"

namespace {

TEST(BackendChoice, AMissingDeviceFallsBackToSilenceWithOneLogLine) {
  eng::Clock clock;
  ::testing::internal::CaptureStderr();
  const auto backend = eng::chooseAudioBackend(eng::HostKind::windowed, "no-such-device", clock);
  const std::string log = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(backend);
  EXPECT_STREQ(backend->name(), "silent");
  EXPECT_EQ(audio_test::linesWith(log, "sound:"), 1) << log;
  EXPECT_EQ(audio_test::linesWith(log, "no sound device named \"no-such-device\"; the game runs without sound"), 1)
      << log;
  // The silent stand-in still keeps time, so the game plays on as if it had sound.
  EXPECT_GT(backend->voiceCount(), 0);
}

TEST(BackendChoice, HostsWithoutAWindowAreSilentWithoutTouchingADevice) {
  eng::Clock clock;
  for (eng::HostKind host : {eng::HostKind::headless, eng::HostKind::offscreen}) {
    ::testing::internal::CaptureStderr();
    const auto backend = eng::chooseAudioBackend(host, "", clock);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_STREQ(backend->name(), "silent");
    EXPECT_EQ(log, "");
  }
}

}  // namespace
