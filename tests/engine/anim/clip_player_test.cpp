// The clip player through the real frame loop: poses along keys, play and replace, speed and
// wrap, the clock it runs on, and component properties.
#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "tests/engine/anim/anim_fixture.h"
#include "tests/engine/anim/anim_probes.h"

namespace {

using animtest::AnimGame;
using eng::ClipPlayer;

TEST(ClipPlayer, MovesAChildAlongItsKeysAndStopsAtTheEnd) {
  AnimGame g("Clips");
  auto& player = g.component<ClipPlayer>("Rig");
  auto& arm = g.object("Rig/Arm");
  ASSERT_NE(player.state("Slide"), nullptr);
  EXPECT_FLOAT_EQ(player.state("Slide")->length(), 1.0f);
  EXPECT_FALSE(player.isPlaying());

  ASSERT_TRUE(player.play("Slide"));
  g.frames(30);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_TRUE(player.isPlaying("Slide"));
  EXPECT_NEAR(arm.transform().localPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(arm.transform().localEulerAngles().y, 45.0f, 1e-2f);
  EXPECT_NEAR(player.playing()->normalizedTime(), 0.5f, 1e-3f);

  g.frames(31);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.playing(), nullptr);
  // A clip that plays once leaves the pose of its end and rewinds.
  EXPECT_NEAR(arm.transform().localPosition().x, 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(player.state("Slide")->time(), 0.0f);
}

TEST(ClipPlayer, SpeedAndWrapComeFromTheClipsState) {
  struct Case {
    const char* what;
    float speed;
    bool loop;
    int frames;
    bool playingAfter;
    float x;
  };
  const Case cases[] = {
      {"twice as fast ends at half the time", 2.0f, false, 33, false, 10.0f},
      {"half as fast is a quarter through", 0.5f, false, 30, true, 2.5f},
      {"looping wraps and goes on", 1.0f, true, 90, true, 5.0f},
      {"speed 0 holds the clip", 0.0f, false, 30, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimGame g("Clips");
    auto& player = g.component<ClipPlayer>("Rig");
    eng::ClipPlayback* s = player.state("Slide");
    s->setSpeed(c.speed);
    s->setLoop(c.loop);
    s->rewind();
    player.play("Slide");
    g.frames(c.frames);
    EXPECT_EQ(player.isPlaying(), c.playingAfter);
    EXPECT_NEAR(g.object("Rig/Arm").transform().localPosition().x, c.x, 1e-3f);
  }
}

TEST(ClipPlayer, PlayingAnotherClipReplacesTheOneThatPlays) {
  AnimGame g("Clips");
  auto& player = g.component<ClipPlayer>("Rig");
  player.play("Slide");
  g.frames(30);
  player.play("Beats");
  EXPECT_TRUE(player.isPlaying("Beats"));
  EXPECT_FALSE(player.isPlaying("Slide"));
  EXPECT_FLOAT_EQ(player.state("Slide")->time(), 0.0f);
  g.frames(30);
  // The replaced clip no longer poses its child.
  EXPECT_NEAR(g.object("Rig/Arm").transform().localPosition().x, 5.0f, 1e-3f);

  // Playing the clip that plays lets it go on; after a rewind it starts over.
  player.play("Slide");
  g.frames(15);
  player.play("Slide");
  g.frames(15);
  EXPECT_NEAR(player.state("Slide")->time(), 0.5f, 1e-3f);
  player.state("Slide")->rewind();
  player.play("Slide");
  g.frames(6);
  EXPECT_NEAR(g.object("Rig/Arm").transform().localPosition().x, 1.0f, 1e-3f);

  player.stop();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FALSE(player.play("NoSuchClip"));
}

TEST(ClipPlayer, RunsOnGameTimeUnlessSetToUnscaled) {
  AnimGame g("Clips");
  auto& scaled = g.component<ClipPlayer>("Rig");
  auto& unscaled = g.component<ClipPlayer>("RealTimeRig");
  scaled.play("Slide");
  unscaled.play("Slide");
  g.setTimeScale(0.0f);
  g.frames(30);
  EXPECT_FLOAT_EQ(g.object("Rig/Arm").transform().localPosition().x, 0.0f);
  EXPECT_NEAR(g.object("RealTimeRig/Arm").transform().localPosition().x, 5.0f, 1e-3f);
  g.setTimeScale(1.0f);
  g.frames(30);
  EXPECT_NEAR(g.object("Rig/Arm").transform().localPosition().x, 5.0f, 1e-3f);
}

TEST(ClipPlayer, KeysComponentPropertiesAndTheShownFlag) {
  AnimGame g("Clips");
  auto& player = g.component<ClipPlayer>("Rig");
  auto& probe = g.component<animtest::FadeProbe>("Rig/Badge");
  auto& arm = g.object("Rig/Arm");
  player.play("Fade");
  g.frames(15);
  EXPECT_NEAR(probe.alpha, 0.25f, 1e-3f);
  EXPECT_NEAR(probe.tint.a, 0.25f, 1e-3f);
  EXPECT_NEAR(probe.tint.r, 1.0f, 1e-6f);
  EXPECT_TRUE(arm.activeSelf());
  // A step track holds its key: no scale between 1 and 2 is ever seen.
  EXPECT_FLOAT_EQ(g.object("Rig/Badge").transform().localScale().x, 1.0f);

  g.frames(16);
  EXPECT_FALSE(arm.activeSelf());
  EXPECT_FLOAT_EQ(g.object("Rig/Badge").transform().localScale().x, 2.0f);
  g.frames(15);
  EXPECT_TRUE(arm.activeSelf());
  g.frames(30);
  EXPECT_FLOAT_EQ(probe.alpha, 1.0f);
}

TEST(ClipPlayer, AClipTakenInByCodeBindsToThePlayersObject) {
  AnimGame g("Clips");
  // A clip that a game behaviour holds in a field, played on a player that does not list it.
  eng::ClipPlayer& rig = g.component<ClipPlayer>("Rig");
  const eng::AnimationClip slide = rig.state("Slide")->clip();
  auto& other = g.component<ClipPlayer>("RealTimeRig");
  ASSERT_TRUE(other.play(slide));
  g.frames(30);
  EXPECT_NEAR(g.object("RealTimeRig/Arm").transform().localPosition().x, 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(g.object("Rig/Arm").transform().localPosition().x, 0.0f);
}

}  // namespace
