// The head start is locked while anything but plain scenery is overhead: a tunnel roof locks it,
// open sky unlocks it, and an object on the default layer overhead leaves it as it was.
#include <gtest/gtest.h>

#include "tests/runner/hero_fixture.h"

namespace {

using hero_testing::HeroRun;

TEST(HeroCeiling, WhatIsOverheadLocksOrUnlocksTheHeadStart) {
  struct Case {
    const char* what;
    const char* overhead;  // scene objects above the hero
    bool before, after;
  };
  const Case cases[] = {
      {"a tunnel roof locks", R"(, {"name": "Roof", "layer": "Obstacle", "position": [0, 8, 0], "scale": [20, 1, 20],
                                     "components": [{"class": "Collider"}]})",
       true, false},
      {"open sky unlocks", "", false, true},
      {"plain scenery changes nothing", R"(, {"name": "Awning", "position": [0, 8, 0], "scale": [20, 1, 20],
                                               "components": [{"class": "Collider"}]})",
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroRun run(c.overhead);
    Modules::gameGuide = "NO";
    Modules::allowUseHoverbike = c.before;
    run.hero().CheckCeintBlock();
    EXPECT_EQ(Modules::allowUseHoverbike, c.after);
  }
}

TEST(HeroCeiling, TheTutorialAndTheBonusRoadKeepTheLockAsItIs) {
  HeroRun run;
  Modules::allowUseHoverbike = false;
  Modules::gameGuide = "YES";
  run.hero().CheckCeintBlock();
  EXPECT_FALSE(Modules::allowUseHoverbike);
  Modules::gameGuide = "NO";
  Modules::useBonus = true;
  run.hero().CheckCeintBlock();
  EXPECT_FALSE(Modules::allowUseHoverbike);
}

}  // namespace
