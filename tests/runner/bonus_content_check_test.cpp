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
#include "engine/content/content_error.h"
#include "engine/scene/world.h"
#include "runner/bonus_content_check.h"
#include "tests/support/test_app.h"
#include "track/create_pool_terrains.h"
#include "track/terrain_controller.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game up to its main scene, on the content given.
void runUntilMainScene(eng::testing::TestApp& game) {
  for (int i = 0; i < 60 * 30 && !TerrainController::Current(); ++i) game.frames(1);
}

TEST(BonusContent, APadWithNoBonusSceneStopsTheLoadNamingThePad) {
  Modules::ResetAllValues();
  const fs::path content = eng::testing::freshTempDir("bonus-content");
  fs::copy(VELLORAN_CONTENT_DIR, content, fs::copy_options::recursive);
  const fs::path scene = content / "scenes" / "MainGame.json";
  std::string text = readAll(scene);
  const std::string bonusList = "\"listIndexScenesBonus\": [\n          2\n         ]";
  ASSERT_NE(text.find(bonusList), std::string::npos);
  text.replace(text.find(bonusList), bonusList.size(), "\"listIndexScenesBonus\": []");
  std::ofstream(scene) << text;

  const fs::path data = eng::testing::freshTempDir("bonus-content-data");
  eng::testing::TestApp game(content, "Loading", data, "", "", velloranSetup());
  for (int i = 0; i < 60 * 30 && readAll(data / "velloran.log").find("[error]") == std::string::npos; ++i)
    game.frames(1);
  EXPECT_NE(readAll(data / "velloran.log")
                .find("content: templates/track/TerrainA05.json: /children/5/children/0: a bonus-road pad in "
                      "normal scene 0, but the track generator's listIndexScenesBonus"),
            std::string::npos)
      << readAll(data / "velloran.log");
  EXPECT_EQ(TerrainController::Current(), nullptr) << "the main scene went on";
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
  EXPECT_NO_THROW(bonus_content_check::Check(pool, *generator, cover)) << "the game's own content";

  // Another controller for the cover: the dialogs' own, which has no covered state.
  const eng::GameObject* dialog = Modules::mesSaveMeBox.get();
  ASSERT_NE(dialog, nullptr);
  const eng::AnimatorControllerRef dialogs = dialog->getComponent<eng::Animator>()->controller.value;

  const struct {
    const char* broken;
    std::function<void(CreatePoolTerrains&, TerrainController&, eng::Animator&)> breakIt;
    const char* named;
  } cases[] = {
      {"a cover whose animator never covers", [&](auto&, auto&, eng::Animator& a) { a.controller.value = dialogs; },
       "scenes/MainGame.json: /objects/2/children/1/children/2/children/1: the cover panel's animator controller \"Dialog\" has no state \"BGEffectBonusRoadShow\""},
      {"a cover with no controller", [](auto&, auto&, eng::Animator& a) { a.controller.value = {}; },
       "needs an Animator whose controller reaches the state \"BGEffectBonusRoadShow\""},
      {"a bonus scene ending before its chest",
       [](CreatePoolTerrains& p, auto&, auto&) { p.listSceneTerrain[2].listTerrain.pop_back(); },
       "templates/track/TerrainX03.json: /children: bonus scene 2 ends with chunk X03, which holds no chest"},
      {"pads and no bonus scene", [](auto&, TerrainController& g, auto&) { g.listIndexScenesBonus.clear(); },
       "templates/track/TerrainA05.json: /children/5/children/0: a bonus-road pad in normal scene 0"},
  };
  auto* animator = cover->getComponent<eng::Animator>();
  const eng::AnimatorControllerRef own = animator->controller.value;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.broken);
    CreatePoolTerrains brokenPool;
    brokenPool.listTypeTerrain = pool.listTypeTerrain;
    brokenPool.listSceneTerrain = pool.listSceneTerrain;
    TerrainController brokenGenerator;
    brokenGenerator.listIndexScenesNormal = generator->listIndexScenesNormal;
    brokenGenerator.listIndexScenesBonus = generator->listIndexScenesBonus;
    c.breakIt(brokenPool, brokenGenerator, *animator);
    try {
      bonus_content_check::Check(brokenPool, brokenGenerator, cover);
      ADD_FAILURE() << "not found";
    } catch (const eng::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    animator->controller.value = own;
  }
}

}  // namespace
