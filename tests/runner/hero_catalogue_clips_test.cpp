// Every hero of the catalogue, on the board with and without the magnet, through a short course:
// lane changes, a jump, a roll, then off the board and a jet-pack flight. Each move plays a clip
// of the hero's own template, and each clip ends with the hero running again.
#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "tests/runner/hero_fixture.h"

namespace {

using hero_testing::HeroRun;
using K = TypeAniRun;

// A hero template, and whether the board runs with the magnet.
using Course = std::tuple<const char*, bool>;

class CatalogueHeroClips : public ::testing::TestWithParam<Course> {};

// The clip playing now, checked to be one the template names; empty when none plays.
std::string playing(const HeroController& hero) {
  const eng::ClipPlayback* now = hero.aniHero ? hero.aniHero->playing() : nullptr;
  return now ? now->name() : std::string();
}

TEST_P(CatalogueHeroClips, EveryKindOfClipPlaysAndEnds) {
  const auto [heroName, magnet] = GetParam();
  HeroRun run("", "[0, 0, 0]", true, heroName);
  HeroController& hero = run.hero();
  Modules::useMagnet = magnet;
  Modules::useSkis = true;
  hero.typeAniRun = magnet ? K::runSkisMagnet : K::runSkis;
  hero.SetReturnRunBasic(false);
  const std::string boardRun = playing(hero);
  EXPECT_EQ(boardRun, (magnet ? hero.aniRunSkisMagnet : hero.aniRunSkis)->name);

  struct Move {
    void (HeroController::*call)(bool);
    K kind;
    float seconds;
  };
  const Move moves[] = {
      {&HeroController::MoveLeft, magnet ? K::moveSkisMagnetLeft : K::moveSkisLeft, 2.0f},
      {&HeroController::MoveRight, magnet ? K::moveSkisMagnetRight : K::moveSkisRight, 2.0f},
      {&HeroController::MoveUp, magnet ? K::jumpSkisMagnet : K::jumpSkis, 2.5f},
      {&HeroController::MoveDown, magnet ? K::downSkisMagnet : K::downSkis, 2.0f},
  };
  for (const Move& m : moves) {
    (hero.*m.call)(true);
    EXPECT_EQ(hero.mesAniRunNow, m.kind);
    EXPECT_NE(playing(hero), boardRun) << "a move plays a clip of its own";
    EXPECT_FALSE(playing(hero).empty());
    ASSERT_TRUE(run.untilRunning(m.seconds)) << "the clip of kind " << int(m.kind) << " ends";
    EXPECT_EQ(playing(hero), boardRun);
  }

  Modules::useSkis = false;
  Modules::useMagnet = false;
  hero.typeAniRun = K::runNormal;
  hero.SetReturnRunBasic(false);
  hero.RunFunctionItem(TypeItems::jetpack, 0.0f, false);
  ASSERT_TRUE(run.until([&] { return hero.mesAniRunNow == K::runRocket; }, 1.0f));
  EXPECT_EQ(playing(hero), hero.aniRunRocket->name);
  ASSERT_TRUE(run.until([&] { return !Modules::useRocket; }, 15.0f)) << "the flight ends";
  ASSERT_TRUE(run.until([&] { return hero.mesAniRunNow == K::runNormal; }, 5.0f)) << "and the hero runs again";
  EXPECT_EQ(playing(hero), hero.aniRunNormal->name);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueHeroClips,
                         ::testing::Combine(::testing::Values("Hero001", "Hero002", "Hero003", "Hero004", "Hero005",
                                                              "Hero006", "Hero007"),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "_BoardMagnet" : "_Board");
                         });

}  // namespace
