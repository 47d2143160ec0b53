// A tile of the sky road under a body on the Hero layer: landing on it makes it dip and spring back,
// then, after a short random wait, drop away; nothing else sets it off, and showing it again puts
// it back to rest.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/bonus_road_down.h"
#include "tests/runner/barrier_test_world.h"

namespace {

using barrier_testing::ObstacleWorld;

class SkyTile : public ::testing::Test {
 protected:
  ObstacleWorld w;
  eng::GameObject& tile = w.place("RoadTile20", {0, 0, 0});
  BonusRoadDown& road = *tile.getComponentInChildren<BonusRoadDown>();

  // A box the size of the hero's body, falling onto the tile from just above it.
  eng::GameObject* drop(const char* layer) {
    eng::GameObject* body = w.world().createObject("Runner");
    body->setLayer(eng::layers::byName(layer));
    body->transform().setPosition({0, 1.2f, 0});
    body->transform().setLocalScale({0.9f, 1.8f, 0.9f});
    body->addComponent<eng::Collider>();
    body->addComponent<eng::RigidBody>()->freezeRotation = true;
    return body;
  }
  float y() const { return tile.transform().position().y; }
  // Runs frames until the predicate holds; the seconds it took, or -1 after `limit`.
  template <class Done>
  float secondsUntil(Done done, float limit) {
    for (int frame = 0; frame <= int(limit * 60.0f); ++frame) {
      if (done()) return float(frame) / 60.0f;
      w.frames(1);
    }
    return -1.0f;
  }
};

TEST_F(SkyTile, ALandingDipsItSpringsItBackThenDropsItAfterARandomWait) {
  drop("Hero");
  ASSERT_GE(secondsUntil([&] { return road.statusRun; }, 1.0f), 0.0f) << "the landing set the tile off";
  // The dip: timeDownStart at speedDownStart.
  const float dip = secondsUntil([&] { return road.startRunEnd; }, 1.0f);
  EXPECT_NEAR(dip, road.timeDownStart, 2.0f / 60.0f);
  EXPECT_NEAR(y(), -road.timeDownStart * road.speedDownStart, 1e-3f);
  // The spring back: timeDownEnd at speedDownEnd, back where it started.
  const float back = secondsUntil([&] { return !road.startRunEnd; }, 1.0f);
  EXPECT_NEAR(back, road.timeDownEnd, 2.0f / 60.0f);
  EXPECT_NEAR(y(), -road.timeDownStart * road.speedDownStart + road.timeDownEnd * road.speedDownEnd, 1e-3f);
  EXPECT_FALSE(road.GetStatusTrap());
  // The wait, then the drop: the ground test reads it as gone while it falls.
  const float wait = secondsUntil([&] { return road.GetStatusTrap(); }, 1.0f);
  EXPECT_GE(wait, road.timeFall.x - 1.0f / 60.0f);
  EXPECT_LE(wait, road.timeFall.y + 1.0f / 60.0f);
  const float fall = secondsUntil([&] { return !road.GetStatusTrap(); }, 3.0f);
  EXPECT_NEAR(fall, road.timeDownTrap, 2.0f / 60.0f);
  EXPECT_NEAR(y(), -road.timeDownTrap * road.speedDownTrap, 1e-2f) << "gone far below the road";
  // It stays set off: a later contact does nothing until it is shown again.
  w.seconds(0.5f);
  EXPECT_TRUE(road.statusRun);
  EXPECT_FALSE(road.startRunStart || road.startRunEnd || road.startRunTrap);
}

TEST_F(SkyTile, OnlyTheHerosLandingSetsItOffAndOnlyAsOftenAsItsChance) {
  drop("Default");
  w.seconds(1.0f);
  EXPECT_FALSE(road.statusRun) << "something else landed";
  EXPECT_FLOAT_EQ(y(), 0.0f);

  road.percentPlay = 0;
  drop("Hero");
  w.seconds(1.0f);
  EXPECT_FALSE(road.statusRun);
  EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST_F(SkyTile, ShowingItAgainCancelsAPendingDropAndPutsItToRest) {
  eng::GameObject* runner = drop("Hero");
  ASSERT_GE(secondsUntil([&] { return road.statusRun && !road.startRunStart && !road.startRunEnd; }, 2.0f), 0.0f);
  // Between the spring back and the drop the runner is gone, and the tile hidden and shown again, as
  // its chunk does when it is placed once more.
  w.world().destroy(runner);
  tile.setActive(false);
  tile.setActive(true);
  EXPECT_FALSE(road.statusRun);
  w.seconds(1.0f);
  EXPECT_FALSE(road.GetStatusTrap());
  EXPECT_NEAR(y(), 0.0f, 1e-3f) << "the drop that was due never came";
}

}  // namespace
