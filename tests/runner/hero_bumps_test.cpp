// Side contacts through real physics: a lane change into something beside the hero is a bump
// back to the lane it came from, the side walls keep the hero on the track, and what touches the
// body's side is told from head-on by how far from its centre it touches and by the lane the hero
// left. A bump while bouncing back is a crash, unless it is the same wall or train again.
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/runner/hero_fixture.h"
#include "tests/runner/hero_moving_track.h"

namespace {

using hero_testing::HeroRun;
using hero_testing::trackBox;

// A parked train beside the middle lane, on either side, long enough to stay beside the hero.
std::string trainBeside(float x) {
  return trackBox("Train", "[" + std::to_string(x) + ", 2.1, 0]", "[3.4, 4.2, 60]", R"("typeFalling": "front")");
}

struct Side {
  const char* name;
  float trainX;
  void (HeroController::*move)(bool);
  TypeCollider side;
};

class HeroBump : public ::testing::TestWithParam<Side> {};

TEST_P(HeroBump, ALaneChangeIntoATrainBouncesBackStumblingAndRunsOn) {
  const Side& s = GetParam();
  HeroRun run(trainBeside(s.trainX));
  Modules::distanceEnemy = 2;
  (run.hero().*s.move)(true);
  ASSERT_TRUE(run.until([&] { return run.hero().mesStartBack; }, 0.5f));
  EXPECT_EQ(run.hero().typeCollider, s.side);
  EXPECT_FALSE(run.hero().doneBackHero);
  EXPECT_EQ(run.hero().numberLaneNew, 0);
  // The stumble brings the chaser closer and slows the track while the hero is pushed back.
  EXPECT_EQ(Modules::distanceEnemy, 1);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);

  ASSERT_TRUE(run.until([&] { return run.hero().doneBackHero; }, 1.0f));
  EXPECT_FLOAT_EQ(run.x(), 0.0f);
  EXPECT_EQ(run.hero().numberLaneOld, 0);
  EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1.0f);
  // Back in its lane the hero looks over a shoulder, then runs on.
  EXPECT_TRUE(run.hero().mesAniRunNow == TypeAniRun::seeSideLeft ||
              run.hero().mesAniRunNow == TypeAniRun::seeSideRight);
  ASSERT_TRUE(run.untilRunning(2.0f));
  EXPECT_NEAR(run.y(), 0.0f, 0.05f);
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

INSTANTIATE_TEST_SUITE_P(BothSides, HeroBump,
                         ::testing::Values(Side{"Left", -5.0f, &HeroController::MoveLeft, TypeCollider::left},
                                           Side{"Right", 5.0f, &HeroController::MoveRight, TypeCollider::right}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeroWalls, ASwipeOutOfAnOuterLaneBumpsTheSideWallAndTheHeroStaysOnTheTrack) {
  struct Case {
    void (HeroController::*move)(bool);
    float laneX;
  };
  for (const Case c : {Case{&HeroController::MoveLeft, -5.0f}, Case{&HeroController::MoveRight, 5.0f}}) {
    SCOPED_TRACE(c.laneX);
    HeroRun run;
    Modules::distanceEnemy = 2;
    (run.hero().*c.move)(true);
    ASSERT_TRUE(run.untilRunning());
    ASSERT_FLOAT_EQ(run.x(), c.laneX);
    (run.hero().*c.move)(true);
    float farthest = 0.0f;
    ASSERT_TRUE(run.until(
        [&] {
          farthest = std::max(farthest, std::abs(run.x()));
          return run.hero().mesStartBack;
        },
        0.5f));
    EXPECT_EQ(run.hero().typeCollider, c.laneX < 0 ? TypeCollider::left : TypeCollider::right);
    ASSERT_TRUE(run.until([&] { return run.hero().doneBackHero; }, 1.0f));
    EXPECT_FLOAT_EQ(run.x(), c.laneX);
    EXPECT_EQ(run.hero().numberLaneOld, c.laneX < 0 ? -1 : 1);
    // The wall's inner face is at 8.5; the body is 0.9 wide.
    EXPECT_LT(farthest, 8.5f);
    run.seconds(1.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 1);
  }
}

TEST(HeroSideOrHeadOn, HowFarFromTheBodysCentreTheContactIsDecides) {
  // A wide block coming head-on whose edge covers part of the body: the contact is the middle of
  // the overlap, |q.x| of the body's unit box from its centre. The block stands in another lane.
  struct Case {
    float q;    // signed: negative on the hero's left
    bool side;  // a side bump (else a crash)
  };
  for (const Case c : {Case{-0.045f, false}, Case{-0.06f, true}, Case{0.045f, false}, Case{0.06f, true}}) {
    SCOPED_TRACE(c.q);
    // The overlap runs from the body's far edge to the block's edge: its middle is at q * 0.9.
    const float edge = c.q < 0 ? 0.45f + 2.0f * 0.9f * c.q : -0.45f + 2.0f * 0.9f * c.q;
    const float centre = c.q < 0 ? edge - 2.0f : edge + 2.0f;
    HeroRun run(trackBox("Block", "[" + std::to_string(centre) + ", 1, 10]", "[4, 2, 4]", R"("typeFalling": "front")"));
    Modules::distanceEnemy = 2;
    ASSERT_TRUE(run.until([&] { return run.hero().typeCollider != TypeCollider::top; }, 1.0f));
    if (c.side) {
      EXPECT_EQ(run.hero().typeCollider, c.q < 0 ? TypeCollider::left : TypeCollider::right);
      EXPECT_EQ(Modules::statusGame, StatusGame::play);
      EXPECT_EQ(Modules::distanceEnemy, 1);
    } else {
      EXPECT_EQ(run.hero().typeCollider, TypeCollider::front);
      EXPECT_EQ(Modules::statusGame, StatusGame::over);
      EXPECT_EQ(run.hero().statusHero, StatusHero::fallA);
    }
  }
}

TEST(HeroSideOrHeadOn, SomethingInTheLaneTheHeroIsLeavingMeetsItHeadOn) {
  // A train in the middle lane reaches the hero as it changes lane out of it: it touches the
  // body's right side, yet the hero ran into it.
  HeroRun run(trackBox("Train", "[0, 2.1, 40]", "[3.4, 4.2, 20]", R"("typeFalling": "front")"));
  Modules::distanceEnemy = 2;
  eng::Transform& train = run.world().find("Train")->transform();
  run.hero().MoveLeft(true);
  ASSERT_TRUE(run.until([&] { return run.x() <= -1.4f; }, 0.5f));
  // Its front just touching the hero's front, it comes in at the next step.
  train.setPosition({0.0f, 2.1f, 10.45f});
  ASSERT_TRUE(run.until([&] { return Modules::statusGame != StatusGame::play; }, 0.5f));
  EXPECT_EQ(run.hero().typeCollider, TypeCollider::front);
  EXPECT_EQ(run.hero().statusHero, StatusHero::fallA);
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::dieFront);
}

TEST(HeroBounceBack, BouncedBackIntoSomethingOnTheWayIsACrashIntoTheScene) {
  // The hero bumps a train on its left; while it is pushed back right, a wide block standing over
  // the middle and right lanes comes in and meets its right side.
  HeroRun run(trainBeside(-5.0f) + trackBox("Block", "[2.5, 2, 60]", "[5, 4, 20]", R"("typeFalling": "front")"));
  Modules::distanceEnemy = 2;
  run.hero().MoveLeft(true);
  ASSERT_TRUE(run.until([&] { return run.hero().mesStartBack; }, 0.5f));
  run.world().find("Block")->transform().setPosition({2.5f, 2.0f, 10.45f});
  ASSERT_TRUE(run.until([&] { return Modules::statusGame != StatusGame::play; }, 1.0f));
  EXPECT_EQ(run.hero().typeCollider, TypeCollider::right);
  EXPECT_EQ(run.hero().statusHero, StatusHero::fallB);
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::dieBackScene);
}

TEST(HeroBounceBack, TheNextPieceOfWhatWasBumpedIsNoSecondBump) {
  // Two wagons end to end beside the hero, the joint level with it: both touch its side at once.
  HeroRun run(R"(, {"name": "WagonA", "layer": "Obstacle", "position": [-5, 2.1, -10], "scale": [3.4, 4.2, 20],
                  "components": [{"class": "Collider"}, {"class": "BarrierInformation"}]},
                {"name": "WagonB", "layer": "Obstacle", "position": [-5, 2.1, 10], "scale": [3.4, 4.2, 20],
                  "components": [{"class": "Collider"}, {"class": "BarrierInformation"}]})");
  Modules::distanceEnemy = 2;
  run.hero().MoveLeft(true);
  ASSERT_TRUE(run.until([&] { return run.hero().mesStartBack; }, 0.5f));
  ASSERT_TRUE(run.until([&] { return run.hero().doneBackHero; }, 1.0f));
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_EQ(Modules::distanceEnemy, 1) << "one stumble";
  EXPECT_FLOAT_EQ(run.x(), 0.0f);
}

TEST(HeroBounceBack, ARoofTheHeroStandsOnIsNotSomethingItIsPushedInto) {
  // On a wide roof, the hero bumps a taller wagon standing close beside it and is pushed back,
  // its feet on the roof all the while.
  HeroRun run(R"(, {"name": "Roof", "layer": "Obstacle", "position": [0, 2.1, 0], "scale": [6, 4.2, 60],
                  "components": [{"class": "Collider"}, {"class": "BarrierInformation", "typeBarrier": "neverFall"}]},
                {"name": "Tall", "layer": "Obstacle", "position": [-4.2, 4, 0], "scale": [3.4, 8, 60],
                  "components": [{"class": "Collider"}, {"class": "BarrierInformation"}]})",
              "[0, 4.3, 0]");
  Modules::distanceEnemy = 2;
  ASSERT_NEAR(run.y(), 4.2f, 0.05f);
  run.hero().MoveLeft(true);
  ASSERT_TRUE(run.until([&] { return run.hero().mesStartBack; }, 0.5f));
  ASSERT_FALSE(run.hero().listCollCheck.empty());
  ASSERT_TRUE(run.until([&] { return run.hero().doneBackHero; }, 1.0f));
  EXPECT_EQ(Modules::statusGame, StatusGame::play);
  EXPECT_FLOAT_EQ(run.x(), 0.0f);
  EXPECT_NEAR(run.y(), 4.2f, 0.05f);
}

}  // namespace
