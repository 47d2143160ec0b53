// The OpenAL backend on a loopback device, whose mix the test reads back: what the player would hear.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/openal_backend.h"
#include "tests/engine/audio/audio_test_support.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBlock = kRate / 100;  // 10 ms

class Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    al = eng::OpenAlBackend::openLoopback(kRate, error);
    if (!al) GTEST_SKIP() << error;
  }
  // The loudest sample of the next `blocks` of mix.
  float loudest(int blocks) {
    float peak = 0.0f;
    for (int b = 0; b < blocks; ++b) {
      al->render(buffer);
      for (float x : buffer) peak = std::max(peak, std::abs(x));
    }
    return peak;
  }
  // Blocks of mix until the voice stops, at most `limit`.
  int blocksUntilStopped(int voice, int limit) {
    int blocks = 0;
    while (al->isPlaying(voice) && blocks < limit) {
      al->render(buffer);
      ++blocks;
    }
    return blocks;
  }

  std::unique_ptr<eng::OpenAlBackend> al;
  std::vector<float> buffer = std::vector<float>(2 * kBlock);
  eng::AudioClipRef tone = audio_test::sineClip("Tone", 0.25, kRate, 0.5, 1000.0);
};

TEST_F(Loopback, GainZeroIsSilentAndGainOneIsHeard) {
  al->start(0, tone, eng::VoiceSettings{1.0f, 0.0f, false});
  EXPECT_TRUE(al->isPlaying(0));  // playing, unheard: muted music still runs
  EXPECT_EQ(loudest(10), 0.0f);
  al->start(0, tone, eng::VoiceSettings{1.0f, 1.0f, false});
  EXPECT_GT(loudest(10), 0.2f);
  al->change(0, eng::VoiceSettings{1.0f, 0.0f, false});
  loudest(2);  // the device ramps gain changes over a few milliseconds
  EXPECT_EQ(loudest(5), 0.0f);
}

TEST_F(Loopback, PitchSetsHowLongAClipSoundsAndALoopRunsOn) {
  struct Case {
    float pitch;
    int blocks;  // 10 ms each
  };
  for (const Case& c : {Case{1.0f, 25}, Case{2.0f, 13}, Case{0.5f, 50}}) {
    al->start(0, tone, eng::VoiceSettings{c.pitch, 1.0f, false});
    EXPECT_NEAR(blocksUntilStopped(0, 200), c.blocks, 2) << "pitch " << c.pitch;
  }
  al->start(1, tone, eng::VoiceSettings{1.0f, 1.0f, true});
  EXPECT_EQ(blocksUntilStopped(1, 100), 100);
  EXPECT_GT(loudest(1), 0.2f);
  al->stop(1);
  EXPECT_FALSE(al->isPlaying(1));
}

TEST_F(Loopback, ASilentClipStartsNothing) {
  al->start(0, eng::AudioClip::silent("Broken"), eng::VoiceSettings{});
  EXPECT_FALSE(al->isPlaying(0));
  EXPECT_EQ(loudest(3), 0.0f);
}

}  // namespace
