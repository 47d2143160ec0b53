// Sound players through the real frame loop on the headless host, whose silent sound keeps time:
// a sound is playing for its clip's length over its pitch, on real time, pause or not.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/time/clock.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/support/test_app.h"

namespace {

class Player : public ::testing::Test {
 protected:
  eng::testing::TestApp t{audio_test::fixtures(), "Empty"};
  eng::AudioSystem& audio = *eng::AudioSystem::current();
  eng::GameObject* object = t.world().createObject("Speaker");
  eng::AudioSource* source = object->addComponent<eng::AudioSource>();
  eng::AudioClipRef tone = eng::findClip("Tone");    // 0.5 s
  eng::AudioClipRef chime = eng::findClip("Chime");  // 0.3 s
};

TEST_F(Player, IsPlayingLastsTheClipOverItsPitchOnRealTime) {
  struct Case {
    float pitch;
    float timeScale;
    int stillPlaying;  // frames after the start
    int stopped;
  };
  // 0.5 s of clip: 30 frames at pitch 1; the paused game (time scale 0) does not hold it.
  for (const Case& c : {Case{1.0f, 1.0f, 29, 31}, Case{2.0f, 1.0f, 14, 16}, Case{0.5f, 1.0f, 59, 61},
                        Case{1.0f, 0.0f, 29, 31}}) {
    eng::Time::setTimeScale(c.timeScale);
    source->clip = tone;
    source->pitch = c.pitch;
    source->play();
    t.frames(c.stillPlaying);
    EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch << ", time scale " << c.timeScale;
    t.frames(c.stopped - c.stillPlaying);
    EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch << ", time scale " << c.timeScale;
  }
}

TEST_F(Player, ALoopPlaysUntilStoppedAndLetGoFinishesItsPass) {
  source->clip = tone;
  source->loop = true;
  source->play();
  t.seconds(3.0f);
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio_test::soundingVoices(audio), 0);

  source->play();
  t.frames(75);  // halfway through the third pass
  source->loop = false;
  t.frames(1);
  EXPECT_TRUE(source->isPlaying());
  t.frames(15);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Player, SettingsChangedWhilePlayingReachTheSound) {
  source->clip = tone;
  source->play();
  t.frames(10);
  source->pitch = 2.0f;  // the remaining 20 frames' worth now take 10
  t.frames(11);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Player, AOneShotLaysOverThePlayersOwnSound) {
  source->clip = tone;
  source->loop = true;
  source->play();
  source->playOneShot(chime, 0.5f);
  EXPECT_EQ(source->clip, tone);
  EXPECT_EQ(audio_test::soundingVoices(audio), 2);
  source->stop();
  EXPECT_EQ(audio_test::soundingVoices(audio), 0);

  // A player with nothing of its own is playing while its one-shot sounds.
  eng::AudioSource* bare = t.world().createObject("Bare")->addComponent<eng::AudioSource>();
  bare->playOneShot(chime);
  t.frames(17);
  EXPECT_TRUE(bare->isPlaying());
  t.frames(2);
  EXPECT_FALSE(bare->isPlaying());
}

TEST_F(Player, HidingOrDestroyingThePlayerSilencesIt) {
  source->clip = tone;
  source->loop = true;
  source->play();
  object->setActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio_test::soundingVoices(audio), 0);

  object->setActive(true);
  source->play();
  source->playOneShot(chime);
  t.world().destroy(object);
  EXPECT_EQ(audio_test::soundingVoices(audio), 0);
  t.frames(1);
}

TEST_F(Player, PlayOnAwakePlaysEachTimeThePlayerIsShown) {
  eng::GameObject* o = t.world().createObject("Jingle");
  o->setActive(false);
  auto* jingle = o->addComponent<eng::AudioSource>();
  jingle->clip = chime;
  jingle->playOnAwake = true;
  EXPECT_FALSE(jingle->isPlaying());
  o->setActive(true);
  EXPECT_TRUE(jingle->isPlaying());
  o->setActive(false);
  o->setActive(true);
  EXPECT_TRUE(jingle->isPlaying());
  EXPECT_EQ(audio.history().size(), 2u);
}

TEST_F(Player, WithoutAClipNothingPlays) {
  source->play();
  source->playOneShot(nullptr);
  eng::playSound(nullptr);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio.history().size(), 0u);
}

}  // namespace
