// Leaving what the hero stands on: a ledge that runs out under it, or a lane change off a high
// ledge, is a fall that ends in a landing on the ground below.
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/runner/hero_fixture.h"

namespace {

using hero_testing::HeroRun;

// A ledge 10 above the ground, 4 wide and 8 long, under the middle lane.
const char* kLedge =
    R"(, {"name": "Ledge", "layer": "Terrain", "position": [0, 9.5, 0], "scale": [4, 1, 8],
         "components": [{"class": "Collider"}]})";

void expectFallThenLanding(HeroRun& run) {
  ASSERT_TRUE(run.until([&] { return run.hero().statusHero == StatusHero::fall; }, 0.5f));
  EXPECT_TRUE(run.hero().checkFalling);
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::fallNormal);
  ASSERT_TRUE(run.untilRunning(3.0f));
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::runNormal);
  run.seconds(0.3f);
  EXPECT_NEAR(run.y(), 0.0f, 0.05f);
}

TEST(HeroEdges, ALedgeThatRunsOutUnderTheHeroIsAFall) {
  HeroRun run(kLedge, "[0, 10, 0]");
  ASSERT_NEAR(run.y(), 10.0f, 0.05f);
  eng::Transform& ledge = run.world().find("Ledge")->transform();
  // The track moves the ledge away as it moves everything.
  for (int i = 0; i < 60 && run.hero().statusHero != StatusHero::fall; ++i) {
    ledge.setPosition(ledge.position() - glm::vec3(0, 0, 0.5f));
    run.frames(1);
  }
  expectFallThenLanding(run);
}

TEST(HeroEdges, ALaneChangeOffAHighLedgeIsAFall) {
  HeroRun run(kLedge, "[0, 10, 0]");
  run.hero().MoveLeft(true);
  expectFallThenLanding(run);
  EXPECT_EQ(run.hero().numberLaneOld, -1);
}

TEST(HeroEdges, ALowStepDownIsNoFall) {
  // 2 below the hero's ground test is near enough: the hero is pushed down and runs on.
  HeroRun run(R"(, {"name": "Ledge", "layer": "Terrain", "position": [0, 1.5, 0], "scale": [4, 1, 8],
                    "components": [{"class": "Collider"}]})",
              "[0, 2, 0]");
  run.hero().MoveLeft(true);
  run.seconds(0.6f);
  EXPECT_NE(run.hero().statusHero, StatusHero::fall);
  EXPECT_FALSE(run.hero().checkFalling);
  EXPECT_NEAR(run.y(), 0.0f, 0.05f);
}

TEST(HeroEdges, FallingOutOfTheWorldEndsTheRun) {
  HeroRun run("", "[0, 0, 0]", false);
  ASSERT_TRUE(run.until([] { return Modules::statusGame == StatusGame::over; }, 4.0f));
  EXPECT_LT(run.y(), -50.0f);
}

}  // namespace
