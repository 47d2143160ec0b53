// Jumps and rolls on plain ground: up, hang, down and running again; under and up again.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/transform.h"
#include "tests/runner/hero_fixture.h"

namespace {

using hero_testing::HeroRun;

TEST(HeroJump, AJumpRisesToItsHeightLandsAndRunsAgain) {
  HeroRun run;
  const float tuned = run.hero().jumpNormalHeight;
  run.hero().MoveUp(true);
  EXPECT_EQ(run.hero().statusHero, StatusHero::jump);
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::jumpNormal);
  float top = 0.0f;
  // The condition also serves as a probe: it records the height before each frame and ends the
  // wait when checkFalling turns on, so top holds the peak of the rise.
  ASSERT_TRUE(run.until(
      [&] {
        top = std::max(top, run.y());
        return run.hero().checkFalling;
      },
      1.0f));
  EXPECT_NEAR(top, tuned, 0.05f);
  ASSERT_TRUE(run.untilRunning(1.5f));
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::runNormal);
  run.seconds(0.3f);
  EXPECT_NEAR(run.y(), 0.0f, 0.05f);
}

TEST(HeroJump, AJumpAfterARollLandsOnTheGround) {
  // The roll resizes the collision body and back; the landing must still be found at the feet.
  HeroRun run;
  run.hero().MoveDown(true);
  ASSERT_TRUE(run.untilRunning(1.5f));
  run.seconds(0.3f);
  run.hero().MoveUp(true);
  float lowest = 10.0f;
  ASSERT_TRUE(run.until(
      [&] {
        if (run.hero().checkFalling) lowest = std::min(lowest, run.y());
        return run.hero().checkFalling && run.y() < 1.0f;
      },
      1.5f));
  ASSERT_TRUE(run.untilRunning(1.0f));
  EXPECT_GT(lowest, -0.3f);
}

TEST(HeroJump, AJumpSwipeInTheAirIsQueuedAndJumpsOnLanding) {
  HeroRun run;
  run.hero().MoveUp(true);
  run.frames(5);
  run.hero().MoveUp(true);
  // One number holds the waiting move: 3 is a jump, 4 a roll, 1 a move left and 0 none.
  EXPECT_EQ(run.hero().addMoreMove, 3);
  // The landing starts the queued jump at once.
  float lowest = 10.0f;
  ASSERT_TRUE(run.until(
      [&] {
        lowest = std::min(lowest, run.y());
        return run.hero().addMoreMove == 0;
      },
      1.5f));
  // The queue was emptied only near the ground, so the second jump waited for the landing instead
  // of starting in the air.
  EXPECT_LT(lowest, 0.3f);
  EXPECT_TRUE(run.hero().mesStartJump);
  EXPECT_EQ(run.hero().statusHero, StatusHero::jump);
  run.frames(10);
  EXPECT_GT(run.y(), 1.0f);
}

TEST(HeroRoll, ARollSquashesTheBodyAndRunsAgainWhenItsClipEnds) {
  HeroRun run;
  eng::Transform& body = run.hero().myCollider->transform();
  const glm::vec3 scale = body.localScale();
  const glm::vec3 place = body.localPosition();
  run.hero().MoveDown(true);
  EXPECT_TRUE(run.hero().isDown);
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::downNormal);
  // Height and centre are halved together so that the bottom stays at the feet: a body 2 high
  // centred at 1 becomes 1 high centred at 0.5, with its bottom at 0 both times.
  EXPECT_FLOAT_EQ(body.localScale().y, scale.y * 0.5f);
  EXPECT_FLOAT_EQ(body.localPosition().y, place.y * 0.5f);
  EXPECT_FLOAT_EQ(body.localScale().x, scale.x);
  // A second roll while rolling waits.
  run.hero().MoveDown(true);
  EXPECT_EQ(run.hero().addMoreMove, 4);
  // Dropped so that the waiting roll does not start when this one ends, which would squash the
  // body again before its restored size is checked.
  run.hero().addMoreMove = 0;

  ASSERT_TRUE(run.untilRunning(1.5f));
  EXPECT_FALSE(run.hero().isDown);
  EXPECT_FLOAT_EQ(body.localScale().y, scale.y);
  EXPECT_FLOAT_EQ(body.localPosition().y, place.y);
  EXPECT_NEAR(run.y(), 0.0f, 0.05f);
}

// Two identical jumps are compared 20 frames after the start. The first is left alone and is still
// above 1; the second gets a roll after 8 frames and is on the ground.
TEST(HeroRoll, ARollInTheAirDrivesTheHeroDownAtOnce) {
  HeroRun jumpOnly;
  jumpOnly.hero().MoveUp(true);
  jumpOnly.frames(8);
  const float heightThen = jumpOnly.y();
  jumpOnly.frames(12);
  const float jumpAfter = jumpOnly.y();

  // Building this run resets the hub that both share, so the first run's heights are read before
  // it.
  HeroRun rolled;
  rolled.hero().MoveUp(true);
  rolled.frames(8);
  rolled.hero().MoveDown(true);
  EXPECT_TRUE(rolled.hero().isDown);
  EXPECT_FALSE(rolled.hero().mesStartJump);
  rolled.frames(12);
  EXPECT_GT(heightThen, 1.0f);
  EXPECT_LT(rolled.y(), 0.1f);
  EXPECT_GT(jumpAfter, 1.0f);
  ASSERT_TRUE(rolled.untilRunning(1.5f));
}

}  // namespace
