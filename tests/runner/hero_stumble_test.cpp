// Stumbles through real physics: each side bump brings the chaser a step closer, the timer takes
// it a step away after timeFarEnemy seconds, and a bump with the chaser close lets it catch the
// hero, unless the hoverboard takes the loss. The tutorial's bumps cost nothing, and in a flight
// nothing the hero touches has any effect.
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/runner/hero_fixture.h"
#include "tests/runner/hero_moving_track.h"

namespace {

using hero_testing::HeroRun;
using hero_testing::trackBox;

// Trains standing on both sides of the middle lane for as long as a test takes.
const char* kTrainsBeside =
    R"(, {"name": "TrainLeft", "layer": "Obstacle", "position": [-5, 2.1, 0], "scale": [3.4, 4.2, 40],
          "components": [{"class": "Collider"}, {"class": "BarrierInformation", "typeFalling": "front"}]},
        {"name": "TrainRight", "layer": "Obstacle", "position": [5, 2.1, 0], "scale": [3.4, 4.2, 40],
          "components": [{"class": "Collider"}, {"class": "BarrierInformation", "typeFalling": "front"}]})";

// A swipe into the train on that side; true once the hero is back in the middle lane.
bool bump(HeroRun& run, bool left) {
  if (left)
    run.hero().MoveLeft(true);
  else
    run.hero().MoveRight(true);
  if (!run.until([&] { return run.hero().mesStartBack || Modules::statusGame != StatusGame::play; }, 0.5f))
    return false;
  return run.until([&] { return run.hero().doneBackHero; }, 1.0f);
}

TEST(HeroStumbles, TwoBumpsWithinTimeFarEnemyLetTheChaserCatchTheHero) {
  HeroRun run(kTrainsBeside);
  // The run starts with the chaser near; its timer takes it far after timeFarEnemy.
  ASSERT_EQ(Modules::distanceEnemy, 1);
  run.seconds(float(Modules::timeFarEnemy) + 0.2f);
  ASSERT_EQ(Modules::distanceEnemy, 2);

  ASSERT_TRUE(bump(run, true));
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  run.seconds(1.0f);
  bump(run, false);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(Modules::distanceEnemy, 0);
  EXPECT_EQ(run.hero().statusHero, StatusHero::fallC);
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::dieCatch);
  // The crash stopped the chaser's timer with everything else the run had pending.
  run.seconds(float(Modules::timeFarEnemy) + 1.0f);
  EXPECT_EQ(Modules::distanceEnemy, 0);
}

TEST(HeroStumbles, BumpsFartherApartThanTimeFarEnemyAreSurvived) {
  HeroRun run(kTrainsBeside);
  Modules::distanceEnemy = 2;
  ASSERT_TRUE(bump(run, true));
  EXPECT_EQ(Modules::distanceEnemy, 1);
  run.seconds(float(Modules::timeFarEnemy) + 0.2f);
  EXPECT_EQ(Modules::distanceEnemy, 2) << "the chaser fell back";
  ASSERT_TRUE(bump(run, false));
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST(HeroStumbles, ABumpInTheFirstSecondsOfARunIsCaught) {
  HeroRun run(kTrainsBeside);
  bump(run, true);
  EXPECT_EQ(Modules::statusGame, StatusGame::over);
  EXPECT_EQ(run.hero().statusHero, StatusHero::fallC);
}

TEST(HeroStumbles, OnTheHoverboardTheCatchOnlyCostsTheBoardAndPutsTheChaserFar) {
  HeroRun run(kTrainsBeside);
  Modules::useSkis = true;
  ASSERT_TRUE(bump(run, true));
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 2);
  EXPECT_EQ(run.hero().statusHero, StatusHero::run);
}

TEST(HeroStumbles, TheTutorialsBumpsNeitherSlowTheRunNorMoveTheChaser) {
  HeroRun run(kTrainsBeside);
  Modules::gameGuide = "YES";
  Modules::distanceEnemy = 2;
  for (bool left : {true, false}) {
    if (left)
      run.hero().MoveLeft(true);
    else
      run.hero().MoveRight(true);
    ASSERT_TRUE(run.until([&] { return run.hero().mesStartBack; }, 0.5f));
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    // The bump itself still pushes the hero back to its lane.
    ASSERT_TRUE(run.until([&] { return run.hero().doneBackHero; }, 1.0f));
    EXPECT_FLOAT_EQ(run.x(), 0.0f);
    ASSERT_TRUE(run.untilRunning(2.0f));
  }
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 2);
}

TEST(HeroStumbles, InAFlightNothingTheHeroTouchesHasAnyEffect) {
  // What the jet pack flies into at its height: a wall to crash into, cones, and a wall piece.
  for (const std::string& thing :
       {trackBox("Wall", "[0, 20, 60]", "[3.4, 20, 2]", R"("typeFalling": "front")"),
        trackBox("Cones", "[0, 20, 60]", "[3.4, 20, 2]", R"("typeBarrier": "slowSpeed")"),
        trackBox("Divider", "[0, 20, 60]", "[3.4, 20, 2]", R"("typeBarrier": "alwaysFall", "isWallLeft": true)")}) {
    SCOPED_TRACE(thing);
    HeroRun run(thing);
    Modules::distanceEnemy = 2;
    Modules::useRocket = true;
    run.hero().JumpHero();
    ASSERT_TRUE(run.until([&] { return run.hero().typeCollider != TypeCollider::top; }, 3.0f)) << "it was touched";
    EXPECT_GT(run.y(), 10.0f);
    run.seconds(0.5f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
    EXPECT_TRUE(run.hero().doneBackHero);
  }
}

}  // namespace
