// Handing out voices: free voices first, then the oldest one-shot, and the music last.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_backend.h"
#include "engine/time/clock.h"
#include "tests/engine/audio/audio_test_support.h"

namespace {

// Each test fills a backend of just two voices and then asks for one sound more, so that the
// choice of voice shows in which handles still report playing. Time moves only when a test calls
// `clock.beginFrame`, so sounds started without it all begin at the same moment and their age is
// the order of the `play` calls.
class TwoVoices : public ::testing::Test {
 protected:
  eng::Clock clock;
  // Members are built in order, so the clock has to stand above the system whose backend is made
  // with it.
  eng::AudioSystem audio{std::make_unique<eng::SilentBackend>(clock, 2)};
  eng::AudioClipRef beep = audio_test::sineClip("Beep", 1.0);
  // The values are pitch, gain and loop; the loop flag is what sets music apart from a one-shot
  // when a voice must be cut.
  const eng::VoiceSettings once{1.0f, 1.0f, false};
  const eng::VoiceSettings looped{1.0f, 1.0f, true};
};

TEST_F(TwoVoices, WhenEveryVoiceIsBusyTheOldestOneShotIsCutAndTheMusicPlaysOn) {
  const eng::SoundHandle music = audio.play(beep, looped);
  const eng::SoundHandle a = audio.play(beep, once);
  // Both voices are taken here. The loop is older than `a`, yet `a` gives way, so age counts only
  // among one-shots.
  const eng::SoundHandle b = audio.play(beep, once);
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_FALSE(audio.isPlaying(a));
  EXPECT_TRUE(audio.isPlaying(b));
  const eng::SoundHandle c = audio.play(beep, once);
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_FALSE(audio.isPlaying(b));
  EXPECT_TRUE(audio.isPlaying(c));
}

TEST_F(TwoVoices, AFinishedSoundFreesItsVoiceBeforeAnythingIsCut) {
  const eng::SoundHandle shortOne = audio.play(audio_test::sineClip("Tick", 0.1), once);
  const eng::SoundHandle longOne = audio.play(beep, once);
  // 0.2 s outlasts the 0.1 s tick but not the 1 s beep, leaving exactly one voice free.
  clock.beginFrame(0.2f);
  EXPECT_FALSE(audio.isPlaying(shortOne));
  const eng::SoundHandle next = audio.play(beep, once);
  EXPECT_TRUE(audio.isPlaying(longOne));
  EXPECT_TRUE(audio.isPlaying(next));
  // The same voice index shows that the free voice was reused.
  EXPECT_EQ(next.voice, shortOne.voice);
}

TEST_F(TwoVoices, AHandleLetGoOfItsVoiceNoLongerControlsIt) {
  const eng::SoundHandle old = audio.play(beep, once);
  audio.play(beep, once);
  const eng::SoundHandle taker = audio.play(beep, once);  // takes `old`'s voice
  ASSERT_EQ(taker.voice, old.voice);
  audio.stop(old);
  // At pitch 4 the 1 s clip would be over after 0.25 s, so the check at 0.5 s would fail if this
  // change got through.
  audio.change(old, eng::VoiceSettings{4.0f, 0.0f, false});
  EXPECT_TRUE(audio.isPlaying(taker));
  clock.beginFrame(0.5f);
  EXPECT_TRUE(audio.isPlaying(taker));  // still at pitch 1: the stale change did not reach it
}

TEST_F(TwoVoices, OnlyLoopsPlayingCutsTheOldestLoop) {
  const eng::SoundHandle first = audio.play(beep, looped);
  const eng::SoundHandle second = audio.play(beep, looped);
  // With no one-shot to cut, the older of the two loops has to make room.
  const eng::SoundHandle shot = audio.play(beep, once);
  EXPECT_FALSE(audio.isPlaying(first));
  EXPECT_TRUE(audio.isPlaying(second));
  EXPECT_TRUE(audio.isPlaying(shot));
}

TEST_F(TwoVoices, NothingIsStartedWithoutAClip) {
  // A null clip still returns a handle, one that reports not playing, and it leaves no entry in
  // the history.
  const eng::SoundHandle none = audio.play(nullptr, once);
  EXPECT_FALSE(audio.isPlaying(none));
  EXPECT_EQ(audio.history().size(), 0u);
  EXPECT_EQ(audio_test::soundingVoices(audio), 0);
}

}  // namespace
