// A train that drives at the hero, on the depot chunk as the generator places it: it waits until it
// is within reach, drives at its own speed on top of the track's, sounds its horn and lights up
// once for a hero in its lane, hides once behind, and the chunk's next placement puts it back.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runner/barrier_controller.h"
#include "tests/runner/barrier_test_world.h"
#include "track/terrain_information.h"

namespace {

using barrier_testing::ObstacleWorld;

class DepotTrain : public ::testing::Test {
 protected:
  ObstacleWorld w;
  eng::GameObject& chunk = w.place("TerrainA08", {0, 0, 400});
  TerrainInformation& info = *chunk.getComponent<TerrainInformation>();
  eng::GameObject& train = *chunk.findDescendant("TrainMovingMid");
  BarrierController& barrier = *train.getComponent<BarrierController>();
  eng::GameObject& lights = *barrier.listLights;
  float authoredZ = 0.0f;

  void SetUp() override {
    info.GetStart();
    authoredZ = train.transform().localPosition().z;
    info.Restart(false);
  }
  // Moves the chunk as the track does, so that the train's near end is `near` ahead.
  void putNearEndAt(float near) {
    chunk.transform().setPosition(chunk.transform().position() + glm::vec3(0, 0, near - barrier.NearEnd()));
  }
  float drove() const { return authoredZ - train.transform().localPosition().z; }
};

TEST_F(DepotTrain, WaitsOutOfReachThenDrivesAtItsOwnSpeedTimesTheGameSpeed) {
  ASSERT_TRUE(barrier.startNow) << "the chunk's restart armed it";
  ASSERT_FALSE(lights.activeSelf());
  putNearEndAt(Modules::rangeRunObj + 0.5f);
  w.seconds(0.5f);
  EXPECT_FLOAT_EQ(drove(), 0.0f) << "still beyond rangeRunObj";

  Modules::speedGame = 1.2f;
  putNearEndAt(Modules::rangeRunObj - 0.5f);
  w.seconds(1.0f);
  // 50 fixed steps a second, each carrying it speedMove x speedGame towards the hero.
  const float perStep = -barrier.speedMove * Modules::speedGame;
  EXPECT_NEAR(drove(), 50.0f * perStep, 1.01f * perStep);

  // After a crash it stands where it is.
  Modules::statusGame = StatusGame::over;
  const float atCrash = drove();
  w.seconds(0.5f);
  EXPECT_FLOAT_EQ(drove(), atCrash);
}

TEST_F(DepotTrain, SoundsItsHornAndLightsUpOnceForAHeroInItsLaneAndTheNextPlacementPutsItBack) {
  putNearEndAt(barrier.distancePlay + 5.0f);
  w.frames(3);
  EXPECT_FALSE(barrier.statusPlay);
  putNearEndAt(barrier.distancePlay - barrier.lengthBarrier * 0.5f - 1.0f);  // its centre within distancePlay
  w.frames(3);
  EXPECT_TRUE(barrier.statusPlay);
  EXPECT_TRUE(lights.activeSelf());
  EXPECT_EQ(w.soundPlaying(), "TrainHorn");

  // Behind the hero by its length, rangeHireBack and farMoreHide: put away.
  putNearEndAt(-barrier.lengthBarrier - Modules::rangeHireBack - barrier.farMoreHide - 0.5f);
  w.frames(3);
  EXPECT_FALSE(train.activeSelf());
  EXPECT_FALSE(barrier.startNow);

  // The generator places the chunk again: the train is back where it was authored, armed, dark.
  chunk.transform().setPosition({0, 0, 400});
  info.Restart(false);
  EXPECT_TRUE(train.activeSelf());
  EXPECT_FLOAT_EQ(train.transform().localPosition().z, authoredZ);
  EXPECT_TRUE(barrier.startNow);
  EXPECT_FALSE(barrier.statusPlay);
  EXPECT_FALSE(lights.activeSelf());
}

// Horn and lights are decided once per arming, when the train's centre comes within distancePlay:
// only for a hero in its lane and near its height, and by the chance percentPlay.
TEST(TrainHorn, IsDecidedOnceForAHeroWithinReachOfItsLaneAndHeight) {
  struct Case {
    glm::vec3 hero;
    int percentPlay;
    bool plays;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 0.0f}, 100, true},   {{4.9f, 0.0f, 0.0f}, 100, true}, {{5.0f, 0.0f, 0.0f}, 100, false},
      {{-5.0f, 0.0f, 0.0f}, 100, false}, {{0.0f, 6.9f, 0.0f}, 100, true}, {{0.0f, 7.0f, 0.0f}, 100, false},
      {{0.0f, 0.0f, 0.0f}, 0, false},
  };
  ObstacleWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hero at " << c.hero.x << ", " << c.hero.y << ", percentPlay " << c.percentPlay);
    w.hero().transform().setPosition(c.hero);
    BarrierController& train = *w.place("TrainMoving", {0, 0, 69}).getComponent<BarrierController>();
    train.percentPlay = c.percentPlay;
    train.CallStart();
    w.frames(3);
    EXPECT_TRUE(train.statusPlay);
    EXPECT_EQ(train.listLights->activeSelf(), c.plays);
    // Coming into the lane later changes nothing until the next arming.
    w.hero().transform().setPosition({0, 0, 0});
    w.frames(3);
    EXPECT_EQ(train.listLights->activeSelf(), c.plays);
    train.gameObject().setActive(false);
  }
}

}  // namespace
