// The generator's rules for authored track data: the game's own track keeps them, and each broken
// rule is named with its scene and code.
#include <gtest/gtest.h>

#include <functional>

#include "core/hub/game_setup.h"
#include "core/hub/modules.h"
#include "engine/scene/world.h"
#include "tests/track/track_fixture.h"
#include "track/track_content_check.h"

namespace {

using track_testing::TrackFixture;

// Puts each problem on its own line, so an empty result means no problem at all and a failed
// comparison prints the whole list.
std::string joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  return all;
}

TEST(TrackContent, TheGamesTrackKeepsTheGeneratorsRules) {
  // Modules keeps its values in static members, which outlive a test, so they are reset before the
  // game starts.
  Modules::ResetAllValues();
  eng::testing::TestApp game(VELLORAN_CONTENT_DIR, "Loading", eng::testing::freshTempDir("track-content-check"), "",
                             "", velloranSetup());
  // The loading page builds the pool, then the main scene wakes the generator.
  for (int i = 0; i < 60 * 30 && !TerrainController::Current(); ++i) game.frames(1);
  game.frames(5);
  TerrainController* generator = TerrainController::Current();
  // The wait above gives up after 1800 frames, 30 simulated seconds, so null can also mean that
  // the main scene was not reached in time. This check and the next one stop the test because the
  // pointers are dereferenced below.
  ASSERT_NE(generator, nullptr) << "the main scene has no track generator";
  ASSERT_NE(generator->poolTerrains.get(), nullptr) << "the generator found no chunk pool";
  const CreatePoolTerrains& pool = *generator->poolTerrains;
  EXPECT_EQ(joined(CheckTrackContent(pool, *generator)), "");
  EXPECT_GE(pool.listSceneTerrain.size(), 3u);
  EXPECT_GE(pool.listTypeTerrain.size(), 16u) << "at least sixteen chunk designs";
  ASSERT_EQ(pool.listUseTerrain.size(), pool.listSceneTerrain.size()) << "every scene built";
  EXPECT_FALSE(generator->listShowTerrain.empty()) << "the menu stands on a track";
}

TEST(TrackContent, EachBrokenRuleIsNamed) {
  // Each case breaks the fixture in one way and gives the text that must then be reported. The
  // values sit close to the rule they break: normal scenes {1, 2} are enough in number but lack
  // scene 0, bonus scene 5 lies outside 0 to 2, and three codes are one fewer than the four chunks
  // the track holds.
  const struct {
    const char* broken;
    std::function<void(CreatePoolTerrains&, TerrainController&)> breakIt;
    const char* named;
  } cases[] = {
      {"a code without a template", [](auto& p, auto&) { p.listSceneTerrain[1].listTerrain[2] = "Q99"; },
       "scene 1, position 2: code Q99 has no chunk template"},
      {"an empty scene", [](auto& p, auto&) { p.listSceneTerrain[0].listTerrain.clear(); }, "scene 0 has no codes"},
      {"an alternative from elsewhere",
       [](auto& p, auto&) { p.listSceneTerrain[1].listTerrain = {"T00", "T01", "T00", "T01", "T00", "T01"}; },
       "scene 1, position 0: code T00 names alternative T02, which the scene lacks"},
      {"one normal scene", [](auto&, auto& g) { g.listIndexScenesNormal = {0}; },
       "1 normal scene(s); at least two are needed"},
      {"no scene 0 among the normal ones", [](auto&, auto& g) { g.listIndexScenesNormal = {1, 2}; },
       "scene 0 is not a normal scene"},
      {"a scene index beyond the list", [](auto&, auto& g) { g.listIndexScenesBonus = {5}; },
       "bonus scene 5 does not exist; there are 3 scenes"},
      {"a normal scene shorter than the track", [](auto& p, auto&) { p.listSceneTerrain[1].listTerrain.resize(3); },
       "normal scene 1 has 3 codes; the track holds 4 chunks at once"},
      {"a bonus scene too short to build backwards",
       [](auto& p, auto&) { p.listSceneTerrain[2].listTerrain.resize(4); },
       "bonus scene 2 has 4 codes; building it backwards needs at least 6"},
  };
  TrackFixture fx;
  // The control for the cases below: the untouched fixture reports nothing, so what they report
  // comes from their own change.
  EXPECT_EQ(joined(CheckTrackContent(fx.pool(), fx.generator())), "") << "the fixture keeps every rule";
  for (const auto& c : cases) {
    // Built anew for each case from the fixture's lists, so one case's damage does not carry into
    // the next. The generator's own poolTerrains stays unset, as the check is handed the pool
    // directly.
    CreatePoolTerrains pool;
    pool.listTypeTerrain = fx.pool().listTypeTerrain;
    pool.listSceneTerrain = fx.pool().listSceneTerrain;
    TerrainController generator;
    generator.listIndexScenesNormal = fx.generator().listIndexScenesNormal;
    generator.listIndexScenesBonus = fx.generator().listIndexScenesBonus;
    c.breakIt(pool, generator);
    const std::string problems = joined(CheckTrackContent(pool, generator));
    // Looks for the text anywhere in the list, because one change may break further rules as well.
    EXPECT_NE(problems.find(c.named), std::string::npos) << c.broken << ":\n" << problems;
  }
}

}  // namespace
