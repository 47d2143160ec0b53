// What the hero runs into head-on, through real physics: obstacles come towards the hero as the
// track brings them, and their rule and the place of the contact decide between a crash, a
// landing, running on, a stumble and a bump.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/runner/hero_fixture.h"
#include "tests/runner/hero_moving_track.h"

namespace {

using hero_testing::HeroRun;
using hero_testing::trackBox;

enum class Act { none, jump, roll };

struct HeadOnCase {
  const char* name;
  std::string objects;
  const char* watched;  // the object whose place times the move
  Act act;              // done when the watched object is 6 ahead
  StatusGame statusAfter;
  TypeCollider side;
  StatusHero heroAfter;
  TypeAniRun clipAfter;  // none: not checked
  int distanceAfter;     // the chaser starts far (2)
};

void PrintTo(const HeadOnCase& c, std::ostream* os) { *os << c.name; }

// The obstacles of the main track, as their templates build them.
const std::string kTrain = trackBox("Train", "[0, 2.1, 25]", "[3.4, 4.2, 20]", R"("typeFalling": "front")");
const std::string kHurdle =
    trackBox("Hurdle", "[0, 0.5, 20]", "[3.2, 1, 1.4]", R"("typeBarrier": "alwaysFall", "typeFalling": "back")");
const std::string kBar =
    trackBox("Bar", "[0, 2.65, 20]", "[3.2, 2.7, 1.4]", R"("typeBarrier": "alwaysFall", "typeFalling": "back")");
const std::string kRamp =
    trackBox("Slope", "[0, 1.834, 20.139]", "[3.4, 0.6, 9.035]",
             R"("typeBarrier": "neverFall", "typeFalling": "front")", R"(, "rotation": [-27.7, 0, 0])") +
    trackBox("Roof", "[0, 2.1, 34]", "[3.4, 4.2, 20]", R"("typeBarrier": "neverFall", "typeFalling": "front")");

class HeroHeadOn : public ::testing::TestWithParam<HeadOnCase> {};

TEST_P(HeroHeadOn, TheObstacleAndWhereItTouchesDecide) {
  const HeadOnCase& c = GetParam();
  HeroRun run(c.objects);
  Modules::distanceEnemy = 2;
  eng::Transform& first = run.world().find(c.watched)->transform();
  bool acted = c.act == Act::none;
  float highest = 0.0f;
  // Until the obstacles have gone by, or the run is over.
  for (int i = 0; i < 180 && Modules::statusGame == StatusGame::play; ++i) {
    if (!acted && first.position().z < 6.0f) {
      acted = true;
      if (c.act == Act::jump) run.hero().MoveUp(true);
      if (c.act == Act::roll) run.hero().MoveDown(true);
    }
    run.frames(1);
    highest = std::max(highest, run.y());
  }
  EXPECT_EQ(Modules::statusGame, c.statusAfter);
  EXPECT_EQ(run.hero().typeCollider, c.side);
  EXPECT_EQ(run.hero().statusHero, c.heroAfter);
  if (c.clipAfter != TypeAniRun::none) {
    EXPECT_EQ(run.hero().mesAniRunNow, c.clipAfter);
  }
  EXPECT_EQ(Modules::distanceEnemy, c.distanceAfter);
  if (std::string(c.name) == "RampAndRoofAreRunOnto") {
    EXPECT_GT(highest, 4.0f) << "the hero ran up onto the roof";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, HeroHeadOn,
    ::testing::Values(
        HeadOnCase{"TrainIsACrashForwards", kTrain, "Train", Act::none, StatusGame::over, TypeCollider::front,
                   StatusHero::fallA, TypeAniRun::dieFront, 2},
        HeadOnCase{"HurdleIsACrashBackwards", kHurdle, "Hurdle", Act::none, StatusGame::over, TypeCollider::front,
                   StatusHero::fallA, TypeAniRun::dieBack, 2},
        HeadOnCase{"HurdleJumpedOverIsPassed", kHurdle, "Hurdle", Act::jump, StatusGame::play, TypeCollider::bottom,
                   StatusHero::run, TypeAniRun::none, 2},
        HeadOnCase{"BarIsACrashStanding", kBar, "Bar", Act::none, StatusGame::over, TypeCollider::front,
                   StatusHero::fallA, TypeAniRun::dieBack, 2},
        HeadOnCase{"BarRolledUnderIsPassed", kBar, "Bar", Act::roll, StatusGame::play, TypeCollider::top,
                   StatusHero::run, TypeAniRun::none, 2},
        HeadOnCase{"SceneryWallCrashesBackIntoTheScene",
                   trackBox("Wall", "[0, 3, 20]", "[3.4, 6, 3]", R"("typeFalling": "backScene")"), "Wall", Act::none,
                   StatusGame::over, TypeCollider::front, StatusHero::fallB, TypeAniRun::dieBackScene, 2},
        HeadOnCase{"RampAndRoofAreRunOnto", kRamp, "Slope", Act::none, StatusGame::play, TypeCollider::bottom,
                   StatusHero::run, TypeAniRun::none, 2},
        // The stumble brings the chaser closer; the hero runs on over the cones and lands beyond.
        HeadOnCase{"ConesAreAStumble",
                   trackBox("Cones", "[0, 0.38, 20]", "[3.2, 0.76, 1.2]", R"("typeBarrier": "slowSpeed")"), "Cones",
                   Act::none, StatusGame::play, TypeCollider::bottom, StatusHero::run, TypeAniRun::none, 1},
        HeadOnCase{"SceneryWithoutObstacleDataNeverEndsTheRun", trackBox("Shed", "[0, 2, 25]", "[3.4, 4, 10]", ""),
                   "Shed", Act::none, StatusGame::play, TypeCollider::front, StatusHero::run, TypeAniRun::none, 2},
        HeadOnCase{
            "AWallPieceIsABumpOnItsSide",
            trackBox("Divider", "[0, 1, 20]", "[3.2, 2, 1.4]", R"("typeBarrier": "alwaysFall", "isWallLeft": true)"),
            "Divider", Act::none, StatusGame::play, TypeCollider::left, StatusHero::run, TypeAniRun::none, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeroLanding, ComingDownOnAnObstacleWellBelowItsTopIsACrash) {
  // A slab lying on its side: its object at y 2 with local scale y 4 reads as topped at 4, but the
  // hero comes down on it at its real top. From 1.5 below the read top (2.5) down, that is its
  // front; above, a landing.
  struct Case {
    float thickness;  // the real top is at 2 + thickness / 2
    bool lands;
  };
  for (const Case c : {Case{2.0f, true}, Case{0.8f, false}}) {
    SCOPED_TRACE(c.thickness);
    HeroRun run(trackBox("Slab", "[0, 2, 25]", "[" + std::to_string(c.thickness) + ", 4, 20]",
                         R"("typeFalling": "front")", R"(, "rotation": [0, 0, 90])"));
    Modules::distanceEnemy = 2;
    run.hero().jumpNormalHeight = 5.0f;
    run.hero().MoveUp(true);
    ASSERT_TRUE(run.until([&] { return run.hero().typeCollider != TypeCollider::top; }, 1.5f));
    const float top = 2.0f + c.thickness * 0.5f;
    if (c.lands) {
      EXPECT_EQ(run.hero().typeCollider, TypeCollider::bottom);
      EXPECT_EQ(Modules::statusGame, StatusGame::play);
      EXPECT_EQ(run.hero().statusHero, StatusHero::run);
      EXPECT_FALSE(run.hero().checkFalling);
      EXPECT_NEAR(run.y(), top, 0.1f) << "standing on it";
    } else {
      EXPECT_EQ(run.hero().typeCollider, TypeCollider::front);
      EXPECT_EQ(Modules::statusGame, StatusGame::over);
      EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::dieFront);
    }
  }
}

}  // namespace
