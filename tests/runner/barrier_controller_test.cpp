// Re-arming an obstacle: whether it stands, by the game state, the tutorial and a flight, and what
// shows in its place when its chance says no; disarming it for a rebirth.
#include "runner/barrier_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runner/item_information.h"
#include "tests/runner/barrier_test_world.h"
#include "track/terrain_information.h"

namespace {

using barrier_testing::ObstacleWorld;

BarrierController& barrierOf(eng::GameObject& object) { return *object.getComponent<BarrierController>(); }

// A hurdle (1.4 long) whose near end is `near` ahead of the hero.
BarrierController& hurdleWithNearEnd(ObstacleWorld& w, float near) {
  return barrierOf(w.place("Hurdle", {0.0f, 0.0f, near + 0.7f}));
}

TEST(BarrierArming, TheGameStateDecidesWhetherAnObstacleMayStandSoCloseAhead) {
  struct Case {
    StatusGame state;
    bool useBonus;
    float near;
    bool shown;
  };
  const Case cases[] = {
      {StatusGame::play, false, 5.0f, true},     // in a run anything goes
      {StatusGame::start, false, 30.0f, false},  // the start animation keeps the first 30 clear
      {StatusGame::start, false, 30.1f, true},
      {StatusGame::menu, false, 30.0f, false},
      {StatusGame::menu, false, 60.0f, true},
      {StatusGame::flyScene, false, 12.0f, false},  // a balloon lands on clear ground
      {StatusGame::flyScene, false, 31.0f, true},
      {StatusGame::bonusEffect, false, 20.0f, false},  // leaving the bonus road
      {StatusGame::bonusEffect, true, 20.0f, true},    // laying the bonus road
      {StatusGame::over, false, 60.0f, false},
      {StatusGame::stop, false, 60.0f, false},
      {StatusGame::pause, false, 60.0f, false},
  };
  ObstacleWorld w;
  for (const Case& c : cases) {
    Modules::statusGame = c.state;
    Modules::useBonus = c.useBonus;
    BarrierController& b = hurdleWithNearEnd(w, c.near);
    b.CallStart();
    SCOPED_TRACE(testing::Message() << eng::EnumNames<StatusGame>::names[std::size_t(c.state)] << " near " << c.near);
    EXPECT_EQ(b.gameObject().activeSelf(), c.shown);
    EXPECT_EQ(b.startNow, c.shown);
  }
}

TEST(BarrierArming, TheTutorialAndAFlightOverheadClearTheWay) {
  {
    ObstacleWorld w;
    Modules::gameGuide = "YES";
    BarrierController& b = barrierOf(w.place("TrainParked", {0, 0, 80}));
    b.CallStart();
    EXPECT_FALSE(b.gameObject().activeSelf()) << "the tutorial track has no obstacles";
  }
  struct Case {
    bool rocket, cable;
    float length;
    bool shown;
  };
  ObstacleWorld w;
  for (const Case& c : {Case{true, false, 3.0f, false}, Case{true, false, 3.5f, true}, Case{false, true, 3.0f, false},
                        Case{false, true, 20.0f, true}, Case{false, false, 1.4f, true}}) {
    Modules::useRocket = c.rocket;
    Modules::useCable = c.cable;
    BarrierController& b = hurdleWithNearEnd(w, 60.0f);
    b.lengthBarrier = c.length;
    b.CallStart();
    EXPECT_EQ(b.gameObject().activeSelf(), c.shown) << "length " << c.length << (c.rocket ? " under a jet pack" : "");
  }
}

TEST(BarrierAlternative, WhenTheChanceSaysNoTheAlternativeShowsAndIsArmedInstead) {
  ObstacleWorld w;
  eng::GameObject& holder = *w.world().createObject("Insteads");
  BarrierController& hurdle = hurdleWithNearEnd(w, 60.0f);
  hurdle.percentShow = 0;

  // Another obstacle.
  eng::GameObject& block = w.place("LowBlock", {5, 0, 61});
  block.setParent(&holder, true);
  block.setActive(false);
  hurdle.objectOther = &block;
  hurdle.CallStart();
  EXPECT_FALSE(hurdle.gameObject().activeSelf());
  EXPECT_FALSE(hurdle.startNow);
  EXPECT_TRUE(block.activeSelf());
  EXPECT_TRUE(barrierOf(block).startNow);

  // One item.
  eng::GameObject& coin = w.place("Coin", {0, 1, 61});
  coin.setActive(false);
  hurdle.objectOther = &coin;
  hurdle.gameObject().setActive(true);
  hurdle.CallStart();
  EXPECT_FALSE(hurdle.gameObject().activeSelf());
  EXPECT_TRUE(coin.activeSelf());
  EXPECT_TRUE(coin.getComponent<ItemInformation>()->startNow);

  // A group of items: each is shown and re-armed.
  eng::GameObject& row = *w.world().createObject("Row");
  for (float z : {58.0f, 60.5f, 63.0f}) w.place("Coin", {0, 1, z}).setParent(&row, true);
  for (int i = 0; i < row.childCount(); ++i) row.child(i)->setActive(false);
  row.setActive(false);
  hurdle.objectOther = &row;
  hurdle.gameObject().setActive(true);
  hurdle.CallStart();
  EXPECT_TRUE(row.activeSelf());
  for (int i = 0; i < row.childCount(); ++i) {
    EXPECT_TRUE(row.child(i)->activeSelf());
    EXPECT_TRUE(row.child(i)->getComponent<ItemInformation>()->startNow);
  }

  // Nothing to stand in for it: the place stays empty.
  hurdle.objectOther = nullptr;
  hurdle.gameObject().setActive(true);
  hurdle.CallStart();
  EXPECT_FALSE(hurdle.gameObject().activeSelf());
}

// The level crossing's right lane holds a hurdle six times in ten and its arc of coins otherwise:
// every placement of the chunk shows exactly one of the two.
TEST(BarrierAlternative, AChunksRestartShowsTheObstacleOrItsAlternativeAsOftenAsItsChanceSays) {
  ObstacleWorld w;
  eng::GameObject& chunk = w.place("TerrainA02", {0, 0, 300});
  auto& info = *chunk.getComponent<TerrainInformation>();
  info.GetStart();
  eng::GameObject& hurdle = *chunk.findDescendant("HurdleRight");
  eng::GameObject& arc = *chunk.findDescendant("ArcRight");
  ASSERT_EQ(barrierOf(hurdle).objectOther.get(), &arc);
  const int percent = barrierOf(hurdle).percentShow;
  constexpr int kPlacements = 400;
  int hurdles = 0;
  for (int i = 0; i < kPlacements; ++i) {
    info.Restart(false);
    const bool coins = arc.child(0)->activeInHierarchy();
    ASSERT_NE(hurdle.activeSelf(), coins) << "placement " << i << ": the hurdle or its coins, never both or neither";
    hurdles += hurdle.activeSelf();
  }
  EXPECT_NEAR(double(hurdles) / kPlacements, percent / 100.0, 0.08);
  EXPECT_TRUE(chunk.findDescendant("HurdleMid")->activeSelf()) << "an obstacle that always stands";
}

TEST(BarrierReset, ResetBarrierDisarmsWithoutHidingAndTheObstacleStopsDriving) {
  ObstacleWorld w;
  BarrierController& train = barrierOf(w.place("TrainMoving", {0, 0, 60}));
  train.CallStart();
  w.frames(6);
  const float moving = train.transform().position().z;
  EXPECT_LT(moving, 60.0f);
  train.ResetBarrier();
  EXPECT_FALSE(train.startNow);
  EXPECT_TRUE(train.gameObject().activeSelf()) << "whoever clears the obstacle hides it";
  w.frames(30);
  EXPECT_FLOAT_EQ(train.transform().position().z, moving);
}

}  // namespace
