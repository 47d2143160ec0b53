// Events of clips through the real frame loop: once per pass at their time, in order, across
// long frames and loops, and what happens when an event changes what plays.
#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "tests/engine/anim/anim_fixture.h"
#include "tests/engine/anim/anim_probes.h"

namespace {

using animtest::AnimGame;
using animtest::EventLog;
using eng::ClipPlayer;
using Pings = std::vector<int>;

TEST(ClipEvents, FireOnceAtTheirTime) {
  AnimGame g("Clips");
  auto& log = g.component<EventLog>("Rig");
  g.component<ClipPlayer>("Rig").play("Marks");
  g.frames(1);
  EXPECT_EQ(log.pings, Pings{0});  // the event at 0 comes as the clip starts
  g.frames(28);
  EXPECT_EQ(log.pings, Pings{0});
  g.frames(2);
  EXPECT_EQ(log.pings, (Pings{0, 1}));
  g.frames(28);
  EXPECT_EQ(log.pings, (Pings{0, 1}));
  g.frames(2);
  EXPECT_EQ(log.pings, (Pings{0, 1, 2}));  // the event at the length comes as it ends
  g.frames(60);
  EXPECT_EQ(log.pings, (Pings{0, 1, 2}));
}

TEST(ClipEvents, ALongFrameFiresEveryEventItCrossesInOrder) {
  AnimGame g("Clips");
  auto& log = g.component<EventLog>("Rig");
  auto& player = g.component<ClipPlayer>("Rig");
  player.play("Marks");
  g.longFrame(2.0f);
  EXPECT_EQ(log.pings, (Pings{0, 1, 2}));
  EXPECT_FALSE(player.isPlaying());
}

TEST(ClipEvents, FireOnEveryPassOfALoopingClip) {
  AnimGame g("Clips");
  auto& log = g.component<EventLog>("Rig");
  g.component<ClipPlayer>("Rig").play("Beats");  // 0.5 s a pass, the event at 0.25
  g.frames(60);
  EXPECT_EQ(log.pings.size(), 2u);
  // 1.2 s in one frame from 1.0: passes at 1.25, 1.75 and 2.0 crosses the start of the next.
  g.longFrame(1.2f);
  EXPECT_EQ(log.pings.size(), 4u);
  g.frames(4);  // to 2.27
  EXPECT_EQ(log.pings.size(), 5u);
}

TEST(ClipEvents, AnEventThatHidesTheObjectStopsTheStep) {
  AnimGame g("Clips");
  auto& log = g.component<EventLog>("Rig");
  auto& player = g.component<ClipPlayer>("Rig");
  player.play("HideSelf");  // hides at 0.25, would ping at 0.5
  g.longFrame(1.0f);
  EXPECT_FALSE(g.object("Rig").activeSelf());
  EXPECT_TRUE(log.pings.empty());
  // Shown again, it goes on from where the event left it.
  g.object("Rig").setActive(true);
  g.frames(20);
  EXPECT_EQ(log.pings, Pings{9});
}

TEST(ClipEvents, ReplacingTheClipBetweenFramesDropsTheRestOfItsEvents) {
  AnimGame g("Clips");
  auto& log = g.component<EventLog>("Rig");
  auto& player = g.component<ClipPlayer>("Rig");
  player.play("Marks");
  g.frames(10);
  player.play("Slide");
  g.frames(70);
  EXPECT_EQ(log.pings, Pings{0});
  // Played again, it starts over and fires from its start.
  player.play("Marks");
  g.frames(1);
  EXPECT_EQ(log.pings, (Pings{0, 0}));
}

}  // namespace
