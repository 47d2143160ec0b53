// What a crash does beyond the fall: none on the bonus road, the cracked screen after a crash into
// the scenery, a crash in the air that ends on the ground, the stop after an online race, and
// contacts outside a run.
#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/runner/hero_fixture.h"
#include "tests/runner/hero_moving_track.h"

namespace {

using hero_testing::HeroRun;
using hero_testing::trackBox;

// The box spans z 15 to 35 and its top is at y 4.2, so the hero at z 0 meets its front face after
// 15 units of track.
const std::string kTrain = trackBox("Train", "[0, 2.1, 25]", "[3.4, 4.2, 20]", R"("typeFalling": "front")");

TEST(HeroCrash, OnTheBonusRoadACrashEndsOnlyTheRoad) {
  HeroRun run(kTrain);
  Modules::useBonus = true;
  // The wait is for the contact itself, since on the bonus road the game status never becomes over
  // to mark the crash.
  ASSERT_TRUE(run.until([&] { return run.hero().typeCollider == TypeCollider::front; }, 1.0f));
  run.seconds(0.5f);
  EXPECT_EQ(Modules::statusGame, StatusGame::bonusEffect) << "the way back from the bonus road";
  EXPECT_TRUE(run.hero().overBonusRoad);
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::dieBack);
  EXPECT_EQ(run.hero().statusHero, StatusHero::run) << "no fall of a lost run";
}

TEST(HeroCrash, ACrashIntoTheSceneryCracksTheScreenOnceTheHeroHasFallenBack) {
  HeroRun run(trackBox("Tunnel", "[0, 3, 20]", "[3.4, 6, 3]", R"("typeFalling": "backScene")") +
              R"(, {"name": "Crack", "active": false})");
  eng::GameObject* crack = run.world().findPath("Crack");
  ASSERT_NE(crack, nullptr);
  // The hero reaches the panel through the hub, so it must be set before the wall arrives.
  Modules::panelCrackGlass = crack;
  ASSERT_TRUE(run.until([] { return Modules::statusGame == StatusGame::over; }, 1.0f));
  EXPECT_EQ(run.hero().statusHero, StatusHero::fallB);
  EXPECT_FALSE(crack->activeSelf()) << "not while the hero falls";
  // Falls play at the hero's clip speed.
  const float fall = run.hero().aniDieBackScene->length / run.hero().numSpeedAni;
  // The fall is checked halfway and just after its end. A 1.5 second clip at speed 3 would last
  // 0.5 seconds, giving checks at 0.25 and 0.6 seconds.
  run.seconds(fall * 0.5f);
  EXPECT_FALSE(crack->activeSelf());
  run.seconds(fall * 0.5f + 0.1f);
  EXPECT_TRUE(crack->activeSelf());
}

TEST(HeroCrash, ACrashInTheAirEndsWithTheHeroOnTheGround) {
  // The wall reaches from the ground to y 8 with its front at z 14.5, so that the jump meets its
  // face and does not clear it.
  HeroRun run(trackBox("Wall", "[0, 4, 16]", "[3.4, 8, 3]", R"("typeFalling": "front")"));
  run.hero().MoveUp(true);
  ASSERT_TRUE(run.until([] { return Modules::statusGame == StatusGame::over; }, 1.0f));
  EXPECT_GT(run.y(), 1.0f) << "it hit the wall in mid-jump";
  // The track stands still once the run is over, so this time is left for the hero's own drop. The
  // jump flag must be cleared too, not just the height.
  run.seconds(1.5f);
  EXPECT_NEAR(run.y(), 0.0f, 0.05f);
  EXPECT_FALSE(run.hero().mesStartJump);
  EXPECT_TRUE(run.hero().doneBackHero);
}

TEST(HeroCrash, AStoppedRaceStopsTheHeroAndNothingCrashesItAnyMore) {
  HeroRun run(kTrain);
  run.hero().SetStopGame();
  EXPECT_EQ(Modules::statusGame, StatusGame::stop);
  EXPECT_EQ(run.hero().statusHero, StatusHero::fallB);
  EXPECT_EQ(run.hero().mesAniRunNow, TypeAniRun::idleMenu);
  // The contact is called by hand because the train moves only in play and would never arrive
  // after the stop.
  run.hero().ColliderWithBarrier(TypeFalling::front);
  EXPECT_EQ(Modules::statusGame, StatusGame::stop);
  EXPECT_EQ(run.hero().statusHero, StatusHero::fallB);
}

TEST(HeroCrash, OutsideARunAContactOnlyRemembersWhatTheHeroStandsOn) {
  HeroRun run(R"(, {"name": "Hurdle", "layer": "Obstacle", "position": [0, 0.5, 6], "scale": [3.2, 1, 1.4],
                    "components": [{"class": "Collider"}, {"class": "MovingTrack"},
                                   {"class": "BarrierInformation", "typeBarrier": "alwaysFall"}]})");
  // MovingTrack does nothing in the menu status, so the loop below moves the hurdle itself: 30
  // steps of 0.5 take it from z 6 through the hero to z -9.
  Modules::statusGame = StatusGame::menu;
  eng::Transform& hurdle = run.world().find("Hurdle")->transform();
  for (int i = 0; i < 30; ++i) {
    hurdle.setPosition(hurdle.position() - glm::vec3(0, 0, 0.5f));
    run.frames(1);
  }
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_EQ(run.hero().statusHero, StatusHero::run);
  // The id is still held after the hurdle has gone by, while the status and the hero's state are
  // untouched.
  EXPECT_EQ(run.hero().checkEnterExitCol, run.world().find("Hurdle")->instanceId());
}

}  // namespace
