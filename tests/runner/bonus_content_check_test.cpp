// Bonus-road content that would hold a run still for ever stops the load, naming the file and
// the place in it: a pad with no bonus scene to lay, a cover panel that never reports the screen
// covered, a bonus scene that ends without a chest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/hub/game_setup.h"
#include "core/hub/modules.h"
#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/scene/world.h"
#include "runner/bonus_content_check.h"
#include "tests/support/test_app.h"
#include "track/create_pool_terrains.h"
#include "track/terrain_controller.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, which lets a caller poll a log that has not
// been written yet.
std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game up to its main scene, on the content given.
void runUntilMainScene(eng::testing::TestApp& game) {
  // Gives up silently after 1800 frames, so the caller must check TerrainController::Current()
  // before using it.
  for (int i = 0; i < 60 * 30 && !TerrainController::Current(); ++i) game.frames(1);
}

// Runs the whole way a player would meet the fault: a copy of the content is broken on disk, the
// game starts from its loading scene, and the log is read for the error.
TEST(BonusContent, APadWithNoBonusSceneStopsTheLoadNamingThePad) {
  Modules::ResetAllValues();
  const fs::path content = eng::testing::freshTempDir("bonus-content");
  fs::copy(VELLORAN_CONTENT_DIR, content, fs::copy_options::recursive);
  const fs::path scene = content / "scenes" / "MainGame.json";
  std::string text = readAll(scene);
  // Must match the scene file character for character, line breaks and indentation included. The
  // assertion after it stops the test if the file is laid out differently, because replacing at
  // npos would throw.
  const std::string bonusList = "\"listIndexScenesBonus\": [\n          2\n         ]";
  ASSERT_NE(text.find(bonusList), std::string::npos);
  text.replace(text.find(bonusList), bonusList.size(), "\"listIndexScenesBonus\": []");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game reads it.
  std::ofstream(scene) << text;

  const fs::path data = eng::testing::freshTempDir("bonus-content-data");
  eng::testing::TestApp game(content, "Loading", data, "", "", velloranSetup());
  // Stops at the first error in the log or after 1800 frames. If none came, the checks below fail
  // and print the log.
  for (int i = 0; i < 60 * 30 && readAll(data / "velloran.log").find("[error]") == std::string::npos; ++i)
    game.frames(1);
  const std::string log = readAll(data / "velloran.log");
  // The expected path ends at /children/ so that the pad's index within the chunk may change.
  EXPECT_NE(log.find("content: templates/track/TerrainA05.json: /children/"), std::string::npos) << log;
  EXPECT_NE(log.find("a bonus-road pad in normal scene 0, but the track generator's listIndexScenesBonus"),
            std::string::npos)
      << log;
  EXPECT_EQ(TerrainController::Current(), nullptr) << "the main scene went on";
}

// The name of the object at a JSON path ("/objects/2/children/1") of a content file.
std::string nameAt(const std::string& file, const std::string& path) {
  const eng::Json root = eng::Content::readJsonFile(fs::path(VELLORAN_CONTENT_DIR) / file, file);
  const eng::Json* at = &root;
  std::stringstream steps(path);
  std::string step;
  // The path starts with a slash, so the first piece is empty and is thrown away.
  // "/objects/2/children/1" then gives objects, 2, children and 1: names step into objects,
  // numbers into arrays.
  std::getline(steps, step, '/');
  while (std::getline(steps, step, '/')) {
    if (at->is_array()) {
      const std::size_t index = std::stoul(step);
      // A path that leads nowhere comes back as text in brackets, so the failed comparison shows
      // the step at which it broke off.
      if (index >= at->size()) return "(beyond " + step + ")";
      at = &(*at)[index];
    } else if (at->is_object() && at->contains(step)) {
      at = &(*at)[step];
    } else {
      return "(no " + step + ")";
    }
  }
  // An empty path takes no steps and gives the name of the root; an object without a name gives an
  // empty string.
  return at->is_object() ? at->value("name", std::string()) : std::string();
}

TEST(BonusContent, EachFreezeIsNamedWithItsFileAndPlace) {
  Modules::ResetAllValues();
  eng::testing::TestApp game(VELLORAN_CONTENT_DIR, "Loading", eng::testing::freshTempDir("bonus-check"), "", "",
                             velloranSetup());
  runUntilMainScene(game);
  TerrainController* generator = TerrainController::Current();
  ASSERT_NE(generator, nullptr);
  const CreatePoolTerrains& pool = *generator->poolTerrains;
  eng::GameObject* cover = Modules::panelBGEffectBonus.get();
  ASSERT_NE(cover, nullptr);
  // The untouched content has to pass first, otherwise an error below could not be put down to the
  // one thing each case breaks.
  EXPECT_NO_THROW(bonus_content_check::Check(pool, *generator, cover)) << "the game's own content";

  // Another controller for the cover: the dialogs' own, which has no covered state.
  const eng::GameObject* dialog = Modules::mesSaveMeBox.get();
  ASSERT_NE(dialog, nullptr);
  // A working controller, so this case differs from the one with none: the cover has an animator
  // that runs but never reaches the state the check looks for.
  const eng::AnimatorControllerRef dialogs = dialog->getComponent<eng::Animator>()->controller.value;

  // Each case breaks one thing through breakIt and lists the file, the object and a part of the
  // message that the error must carry.
  const struct {
    const char* broken;
    std::function<void(CreatePoolTerrains&, TerrainController&, eng::Animator&)> breakIt;
    const char* file;
    const char* object;  // the name at the JSON path; empty for the template's root
    const char* problem;
  } cases[] = {
      {"a cover whose animator never covers", [&](auto&, auto&, eng::Animator& a) { a.controller.value = dialogs; },
       "scenes/MainGame.json", "panelBGEffectBonus",
       "the cover panel's animator controller \"Dialog\" has no state \"BGEffectBonusRoadShow\""},
      {"a cover with no controller", [](auto&, auto&, eng::Animator& a) { a.controller.value = {}; },
       "scenes/MainGame.json", "panelBGEffectBonus",
       "needs an Animator whose controller reaches the state \"BGEffectBonusRoadShow\""},
      {"a bonus scene ending before its chest",
       [](CreatePoolTerrains& p, auto&, auto&) { p.listSceneTerrain[2].listTerrain.pop_back(); },
       "templates/track/TerrainX03.json", "", "bonus scene 2 ends with chunk X03, which holds no chest"},
      {"pads and no bonus scene", [](auto&, TerrainController& g, auto&) { g.listIndexScenesBonus.clear(); },
       "templates/track/TerrainA05.json", "RoadBonusLeft", "a bonus-road pad in normal scene 0"},
  };
  auto* animator = cover->getComponent<eng::Animator>();
  // The cover is the live scene object and is shared by all cases, unlike the pool and generator,
  // so its own controller is kept here to be put back after each case.
  const eng::AnimatorControllerRef own = animator->controller.value;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.broken);
    // A fresh pool and generator for each case, filled from the game's lists, so that a chunk
    // removed or a list cleared does not carry over into the next case or the running game.
    CreatePoolTerrains brokenPool;
    brokenPool.listTypeTerrain = pool.listTypeTerrain;
    brokenPool.listSceneTerrain = pool.listSceneTerrain;
    TerrainController brokenGenerator;
    brokenGenerator.listIndexScenesNormal = generator->listIndexScenesNormal;
    brokenGenerator.listIndexScenesBonus = generator->listIndexScenesBonus;
    c.breakIt(brokenPool, brokenGenerator, *animator);
    try {
      bonus_content_check::Check(brokenPool, brokenGenerator, cover);
      // Reached only if Check returns without throwing, which means the fault went unnoticed.
      ADD_FAILURE() << "not found";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.file(), c.file);
      // The path is resolved to a name in the shipped file, so the test does not depend on the
      // object's index there.
      EXPECT_EQ(nameAt(c.file, e.jsonPath()), c.object) << e.jsonPath();
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
    }
    // Runs whether or not the error was found, so the next case starts with a working cover.
    animator->controller.value = own;
  }
}

}  // namespace
