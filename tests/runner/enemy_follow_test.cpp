// The chaser behind a running hero, on the game's Enemy and hero templates: it replays the hero's
// path and states a few physics steps late, moves between its near and far places as the chaser
// distance changes (out of sight only once it is far), and at the end of a run heads for the lane
// the hero was running in.
#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/enemy_controller.h"
#include "tests/runner/hero_fixture.h"

namespace {

using hero_testing::HeroRun;

class ChaserFollow : public ::testing::Test {
 protected:
  HeroRun run;
  EnemyController* chaser = nullptr;
  eng::ClipPlayer* clips = nullptr;

  void SetUp() override {
    eng::GameObject* made =
        run.world().instantiate(run.world().findTemplate("Enemy"), {-3, 0, -7}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(made, nullptr);
    chaser = made->getComponent<EnemyController>();
    clips = made->getComponent<eng::ClipPlayer>();
    ASSERT_NE(chaser, nullptr);
    run.frames(1);
    // As the main page starts a run; the chaser distance is the test's own.
    chaser->ReStart(false);
    run.hero().cancelInvoke("UpdateFarEnemy");
  }
  glm::vec3 at() const { return chaser->transform().position(); }
  bool shown() const { return chaser->gameObject().findChild("Model")->activeSelf(); }
  bool playing(const eng::AnimationClip& clip) const { return clips->playing() && clips->playing()->clip() == clip; }
};

TEST_F(ChaserFollow, ItReplaysTheHerosLaneChangeTenPhysicsStepsLate) {
  ASSERT_FLOAT_EQ(at().x, chaser->pointX);
  ASSERT_EQ(chaser->timeDelayFollow, 10);
  run.hero().MoveLeft(true);
  // Nine steps in, the chaser still stands where the run put it.
  run.seconds(9 * 0.02f);
  EXPECT_FLOAT_EQ(at().x, chaser->pointX);
  EXPECT_LT(run.x(), -3.0f) << "the hero has all but changed lane";
  // Then it follows, and arrives a moment after the hero.
  run.seconds(0.1f);
  EXPECT_LT(at().x, chaser->pointX);
  run.seconds(0.4f);
  EXPECT_NEAR(at().x, -5.0f, 0.05f);
  EXPECT_FLOAT_EQ(at().z, chaser->pointZNear) << "it keeps its place behind";
}

TEST_F(ChaserFollow, ItJumpsWhereTheHeroJumpedAndRunsOnAfter) {
  run.hero().MoveUp(true);
  ASSERT_EQ(run.hero().statusHero, StatusHero::jump);
  run.seconds(0.1f);
  EXPECT_TRUE(playing(chaser->aniRun));
  run.seconds(0.3f);
  EXPECT_TRUE(playing(chaser->aniJump));
  EXPECT_GT(at().y, 0.5f) << "up in the air behind the hero";
  ASSERT_TRUE(run.untilRunning(3.0f));
  run.seconds(0.4f);
  EXPECT_TRUE(playing(chaser->aniRun));
  EXPECT_TRUE(clips->playing()->loop());
  EXPECT_NEAR(at().y, run.y(), 0.1f);
}

TEST_F(ChaserFollow, FallingBackItLeavesSightOnlyWhenFarAndComingCloserItIsSeenAtOnce) {
  ASSERT_TRUE(shown());
  Modules::distanceEnemy = 2;
  run.frames(1);
  EXPECT_TRUE(chaser->mesMoveNearFar);
  // Backwards at speedMoveNearFar times the game speed, in sight all the way.
  const float speed = float(chaser->speedMoveNearFar) * Modules::speedGame;
  const float z0 = at().z;
  run.seconds(0.5f);
  EXPECT_NEAR(at().z, z0 - speed * 0.5f, speed * 0.05f);
  EXPECT_TRUE(shown());
  ASSERT_TRUE(run.until([&] { return !chaser->mesMoveNearFar; }, 3.0f));
  EXPECT_FLOAT_EQ(at().z, chaser->pointZFar);
  EXPECT_FALSE(shown());

  Modules::distanceEnemy = 1;
  run.frames(1);
  EXPECT_TRUE(shown());
  ASSERT_TRUE(run.until([&] { return !chaser->mesMoveNearFar; }, 3.0f));
  EXPECT_FLOAT_EQ(at().z, chaser->pointZNear);
  EXPECT_TRUE(shown());
}

TEST_F(ChaserFollow, ACatchDoesNotMoveItAndTheBonusRoadKeepsItHidden) {
  Modules::distanceEnemy = 0;
  run.seconds(0.5f);
  EXPECT_FALSE(chaser->mesMoveNearFar);
  EXPECT_FLOAT_EQ(at().z, chaser->pointZNear);

  Modules::distanceEnemy = 2;
  ASSERT_TRUE(run.until([&] { return !chaser->mesMoveNearFar && !shown(); }, 3.0f));
  Modules::useBonus = true;
  Modules::distanceEnemy = 1;
  run.frames(1);
  ASSERT_TRUE(run.until([&] { return !chaser->mesMoveNearFar; }, 3.0f));
  EXPECT_FLOAT_EQ(at().z, chaser->pointZNear);
  EXPECT_FALSE(shown());
}

TEST_F(ChaserFollow, WhenTheRunIsOverItHeadsForTheLaneTheHeroWasRunningIn) {
  run.hero().MoveLeft(true);
  run.seconds(0.1f);
  // Caught halfway across: the hero falls between lanes, the chaser goes for the lane it left.
  run.hero().ColliderWithBarrier(TypeFalling::policeCatch);
  run.frames(3);
  ASSERT_LT(run.x(), -1.0f) << "still on its way back";
  EXPECT_FLOAT_EQ(chaser->pointNewEnemy.x, run.hero().GetOldPoint().x);
  run.seconds(0.6f);
  EXPECT_NEAR(at().x, run.hero().GetOldPoint().x, 0.05f);
  EXPECT_TRUE(playing(chaser->aniAttack));
}

}  // namespace
