// Which clip the hero plays for each move in each clip family, at what speed, and the hero the
// menu pages show and the state dump reports.
#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/app/app.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/runner/hero_fixture.h"

namespace {

using hero_testing::HeroRun;
using K = TypeAniRun;

// One row sets the run kind and three hub flags before any move, then gives the clip kind expected
// for each move. In the plain and magnet rows the sneakers change only the jump: runNormal with
// them expects jumpPower, yet still moveNormalLeft, downNormal and fallNormal.
struct FamilyClips {
  K family;
  bool magnet, board, sneakers;
  K left, right, jump, roll, fall;
};

class HeroClipChoice : public ::testing::TestWithParam<FamilyClips> {};

TEST_P(HeroClipChoice, EachMovePlaysTheClipOfTheFamily) {
  const FamilyClips& c = GetParam();
  HeroRun run;
  HeroController& hero = run.hero();
  Modules::useMagnet = c.magnet;
  Modules::useSkis = c.board;
  Modules::usePower = c.sneakers;
  hero.typeAniRun = c.family;
  // The flags and typeAniRun have to be in place before this call, because it puts the hero into
  // the family's run clip, where the first move starts.
  hero.SetReturnRunBasic(false);
  EXPECT_EQ(hero.mesAniRunNow, c.family);

  hero.MoveLeft(true);
  EXPECT_EQ(hero.mesAniRunNow, c.left);
  // Each move must end before the next one starts, so that the next kind is read from a hero who
  // is running again and not still in the previous move.
  ASSERT_TRUE(run.untilRunning());
  hero.MoveRight(true);
  EXPECT_EQ(hero.mesAniRunNow, c.right);
  ASSERT_TRUE(run.untilRunning());
  hero.MoveUp(true);
  EXPECT_EQ(hero.mesAniRunNow, c.jump);
  ASSERT_TRUE(run.untilRunning(2.5f));
  EXPECT_EQ(hero.mesAniRunNow, c.family);
  hero.MoveDown(true);
  EXPECT_EQ(hero.mesAniRunNow, c.roll);
  ASSERT_TRUE(run.untilRunning());
  // The fall is called directly, with no ledge needed, and comes last because the test does not
  // wait for a landing.
  hero.SetAniFalling();
  EXPECT_EQ(hero.mesAniRunNow, c.fall);
  EXPECT_EQ(hero.statusHero, StatusHero::fall);
}

// Cases are named by their place in this list, so a row inserted in the middle renames those after
// it.
INSTANTIATE_TEST_SUITE_P(
    Families, HeroClipChoice,
    ::testing::Values(
        FamilyClips{K::runNormal, false, false, false, K::moveNormalLeft, K::moveNormalRight, K::jumpNormal,
                    K::downNormal, K::fallNormal},
        FamilyClips{K::runNormal, false, false, true, K::moveNormalLeft, K::moveNormalRight, K::jumpPower,
                    K::downNormal, K::fallNormal},
        FamilyClips{K::runMagnet, true, false, false, K::moveMagnetLeft, K::moveMagnetRight, K::jumpMagnet,
                    K::downMagnet, K::fallMagnet},
        FamilyClips{K::runMagnet, true, false, true, K::moveMagnetLeft, K::moveMagnetRight, K::jumpMagnetPower,
                    K::downMagnet, K::fallMagnet},
        FamilyClips{K::runSkis, false, true, false, K::moveSkisLeft, K::moveSkisRight, K::jumpSkis, K::downSkis,
                    K::fallSkis},
        FamilyClips{K::runSkisMagnet, true, true, true, K::moveSkisMagnetLeft, K::moveSkisMagnetRight,
                    K::jumpSkisMagnetPower, K::downSkisMagnet, K::fallSkisMagnet}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(HeroClips, SpeedsFollowTheKindOfClip) {
  HeroRun run;
  HeroController& hero = run.hero();
  // With no clip playing this gives -1, which matches none of the expected speeds, so a missing
  // clip fails the check and does not dereference null.
  const auto speed = [&] { return hero.aniHero->playing() ? hero.aniHero->playing()->speed() : -1.0f; };
  // The run clip is capped at the hub's top clip speed: 3.0 × 1.0 + 0 → 1.75.
  EXPECT_FLOAT_EQ(speed(), Modules::maxSpeedAni);
  EXPECT_TRUE(hero.aniHero->playing()->loop());
  hero.MoveLeft(true);
  // This is 2.25, already above the 1.75 cap of the run clip, and the jump below reaches 5.25:
  // moves are not held to that cap.
  EXPECT_FLOAT_EQ(speed(), 3.0f * 0.75f);
  EXPECT_FALSE(hero.aniHero->playing()->loop());
  ASSERT_TRUE(run.untilRunning());
  hero.MoveUp(true);
  EXPECT_FLOAT_EQ(speed(), 3.0f * 1.75f);
  ASSERT_TRUE(run.untilRunning(2.5f));
  hero.MoveDown(true);
  EXPECT_FLOAT_EQ(speed(), 3.0f);
  ASSERT_TRUE(run.untilRunning());
  // A cap of 1.0 with the base speed 3.0 plays at 1.0; without a clip nothing changes.
  hero.PlayAniKind(K::idleMenu);
  EXPECT_FLOAT_EQ(speed(), 1.0f);
  EXPECT_EQ(hero.mesAniRunNow, K::idleMenu);
  hero.CallAniNew({}, K::dieFront, false, 1.0f, 0.0f, -1.0f);
  EXPECT_EQ(hero.mesAniRunNow, K::idleMenu);
}

TEST(HeroClips, TheTrampolineFamilyChangesLaneWithoutASideClip) {
  HeroRun run;
  HeroController& hero = run.hero();
  hero.SetAniAddJumper();
  EXPECT_EQ(hero.mesAniRunNow, K::runJumper);
  hero.MoveLeft(true);
  EXPECT_EQ(hero.mesAniRunNow, K::runJumper);
  // The clip kind stays runJumper throughout, so only the lane number can show that the move
  // happened; -1 is the lane to the left.
  ASSERT_TRUE(run.until([&] { return hero.numberLaneOld == -1; }, 0.4f));
}

TEST(HeroClips, AfterAContactTheRunClipReturnsWhenThePlayingClipEnds) {
  HeroRun run;
  HeroController& hero = run.hero();
  hero.MoveLeft(true);
  // Clearing the kind by hand while the side clip still plays stands in for a contact. Two frames
  // later it must still be none, since the run kind returns only when that clip ends.
  hero.mesAniRunNow = K::none;
  run.frames(2);
  EXPECT_EQ(hero.mesAniRunNow, K::none);
  ASSERT_TRUE(run.until([&] { return hero.mesAniRunNow == K::runNormal; }, 1.0f));
}

TEST(HeroMenuCopy, AMenuCopyNeitherMovesNorFallsNorRestarts) {
  HeroRun run("", "[0, 4, 0]");
  HeroController& hero = run.hero();
  hero.SetupShowMenu(1);
  run.frames(1);
  EXPECT_EQ(run.heroObject().getComponent<eng::RigidBody>(), nullptr);
  EXPECT_FALSE(hero.myCollider);
  // The place is taken after the switch to the menu copy and compared exactly, so even a slight
  // drift from gravity or a move fails.
  const glm::vec3 shown = hero.transform().position();
  hero.ReStart();
  hero.MoveLeft(true);
  hero.MoveUp(true);
  run.seconds(1.0f);
  EXPECT_EQ(hero.transform().position(), shown);
  // The returned time is the clip's length divided by its speed, so a 3 second clip at speed 2
  // would give 1.5; an empty clip gives 0.
  const float menuLength = hero.CallAniMenu(hero.aniOhNoMenu, 2.0f, false);
  ASSERT_TRUE(hero.aniOhNoMenu);
  EXPECT_FLOAT_EQ(menuLength, hero.aniOhNoMenu->length / 2.0f);
  EXPECT_FLOAT_EQ(hero.CallAniMenu({}, 1.0f, true), 0.0f);
}

TEST(HeroDump, TheDumpShowsTheRunsHeroOrNulls) {
  HeroRun run;
  run.hero().MoveLeft(true);
  run.seconds(0.5f);
  std::string error;
  eng::App& app = run.app().app();
  EXPECT_EQ(app.dump().lookup(run.world(), "hero.lane", error), eng::Json(-1));
  // Lane -1 lies at x -5, and half a second is enough for the lane change to arrive there.
  EXPECT_NEAR(app.dump().lookup(run.world(), "hero.x", error)->get<float>(), -5.0f, 0.001f);
  EXPECT_EQ(app.dump().lookup(run.world(), "hero.statusHero", error), eng::Json("run"));
  // The hero object stays in the scene; clearing the hub's pointer alone turns the dump to nulls.
  // The whole object is compared, so a key that is dropped or added fails as well.
  Modules::mainCharacter = nullptr;
  EXPECT_EQ(app.dump().full(run.world())["hero"],
            (eng::Json{{"x", nullptr},
                       {"y", nullptr},
                       {"lane", nullptr},
                       {"statusHero", nullptr},
                       {"carried", nullptr},
                       {"id", nullptr},
                       {"board", nullptr},
                       {"spareBoard", nullptr}}));
}

}  // namespace
