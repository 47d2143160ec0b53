// Lane changes on plain ground, and moves asked for while another one runs.
#include <gtest/gtest.h>

#include "tests/runner/hero_fixture.h"

namespace {

using hero_testing::HeroRun;

// Lanes are 5 apart and numbered from the middle, so lane -1 lies at x -5. numberLaneOld takes the
// new number only when the change is complete, which is why it is the value waited for.
TEST(HeroLanes, ASwipeLeftReachesTheLeftLaneWithinAFewTenthsAndRunsOn) {
  HeroRun run;
  run.hero().MoveLeft(true);
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::moveNormalLeft);
  ASSERT_TRUE(run.until([&] { return run.hero().numberLaneOld == -1; }, 0.4f));
  EXPECT_NEAR(run.x(), -5.0f, 0.001f);
  EXPECT_NEAR(run.y(), 0.0f, 0.05f);
  ASSERT_TRUE(run.untilRunning());
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::runNormal);

  run.hero().MoveRight(true);
  ASSERT_TRUE(run.until([&] { return run.hero().numberLaneOld == 0; }, 0.4f));
  EXPECT_NEAR(run.x(), 0.0f, 0.001f);
}

TEST(HeroLanes, MovesOnlyRunDuringARun) {
  HeroRun run;
  Modules::statusGame = StatusGame::menu;
  run.hero().MoveLeft(true);
  run.hero().MoveUp(true);
  run.hero().MoveDown(true);
  run.seconds(0.5f);
  // The target lane is checked here, since it would show a swipe that was accepted but not
  // finished. The queue must be empty too, or the swipe would run later.
  EXPECT_EQ(run.hero().numberLaneNew, 0);
  EXPECT_EQ(run.hero().addMoreMove, 0);
  EXPECT_FALSE(run.hero().isDown);
  EXPECT_NEAR(run.y(), 0.0f, 0.05f);
}

TEST(HeroLanes, TheTutorialKeepsTheHeroOnTheTrackAtTheOuterLane) {
  HeroRun run;
  run.hero().MoveLeft(true);
  ASSERT_TRUE(run.untilRunning());
  Modules::gameGuide = "YES";
  // Past the four swipe steps, so this swipe cannot advance the tutorial and only the lane limit
  // is tested.
  Modules::stepGuide = 5;
  run.hero().MoveLeft(true);
  run.seconds(0.4f);
  EXPECT_EQ(run.hero().numberLaneOld, -1);
  EXPECT_NEAR(run.x(), -5.0f, 0.001f);
}

// A second swipe during a lane change: queued when the page allows it, and run when the change
// is done; a queued move that cannot run waits for the next move that starts.
struct QueuedCase {
  const char* name;
  // A pointer to the move lets one test body send either swipe.
  void (HeroController::*second)(bool);
  bool checkMoreMove;
  int laneAfter;
  int queuedAfter;
};

class HeroQueuedMoves : public ::testing::TestWithParam<QueuedCase> {};

// Two frames after the first swipe the hero is still between lanes. One second is then enough for
// that change and a queued one after it.
TEST_P(HeroQueuedMoves, ASwipeDuringALaneChange) {
  const QueuedCase& c = GetParam();
  HeroRun run;
  run.hero().MoveLeft(true);
  run.frames(2);
  (run.hero().*c.second)(c.checkMoreMove);
  run.seconds(1.0f);
  EXPECT_EQ(run.hero().numberLaneOld, c.laneAfter);
  EXPECT_EQ(run.hero().addMoreMove, c.queuedAfter);
}

// The first row goes from 0 to -1 and back to 0. In the second the swipe is dropped and the hero
// stays at -1. In the third there is no lane further left, so the move cannot run and its number 1
// remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroQueuedMoves,
    ::testing::Values(QueuedCase{"RightRunsAfterTheChange", &HeroController::MoveRight, true, 0, 0},
                      QueuedCase{"RightIsLostWithoutQueueing", &HeroController::MoveRight, false, -1, 0},
                      QueuedCase{"LeftInTheLeftLaneStaysQueued", &HeroController::MoveLeft, true, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The lanes go 0, -1, 0, 1. Ending at 1 with an empty queue shows that the old move left was
// discarded: had it run after the first move right, the hero would be back at -1.
TEST(HeroLanes, AQueuedMoveThatWaitedRunsWhenTheNextMoveCompletes) {
  HeroRun run;
  run.hero().MoveLeft(true);
  run.frames(2);
  run.hero().MoveLeft(true);
  ASSERT_TRUE(run.untilRunning());
  ASSERT_EQ(run.hero().addMoreMove, 1);
  // A move that starts clears the waiting one; the swipe queued during it runs next.
  run.hero().MoveRight(true);
  run.frames(2);
  run.hero().MoveRight(true);
  ASSERT_TRUE(run.untilRunning());
  EXPECT_EQ(run.hero().numberLaneOld, 1);
  EXPECT_EQ(run.hero().addMoreMove, 0);
}

TEST(HeroLanes, ALaneChangeInMidJumpKeepsTheJumpClip) {
  HeroRun run;
  run.hero().MoveUp(true);
  run.frames(3);
  run.hero().MoveLeft(true);
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::jumpNormal);
  ASSERT_TRUE(run.until([&] { return run.hero().numberLaneOld == -1; }, 0.4f));
  // The new lane is reached while the hero is still in the air, so the sideways move neither ends
  // the jump nor waits for the landing.
  EXPECT_GT(run.y(), 1.0f);
  ASSERT_TRUE(run.untilRunning());
  EXPECT_NEAR(run.x(), -5.0f, 0.001f);
}

}  // namespace
