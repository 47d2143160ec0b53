/*
 * Compares the authored chunk pool with the generator's settings and returns the mismatches as
 * text; an empty result means none was found. It goes from the parts to the whole: chunk
 * templates, then the codes of each scene, then the generator's scene lists and the scene lengths
 * they call for. A problem does not end the check, so one run can report many, and neither the
 * pool nor the generator is changed.
 */
#include "track/track_content_check.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "track/create_pool_terrains.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"

namespace {

// A template without the component gets one line and is skipped, since the other tests read that
// component.
void checkTemplates(const CreatePoolTerrains& pool, std::vector<std::string>& problems) {
  for (const eng::Template& t : pool.listTypeTerrain) {
    const TerrainInformation* chunk = t.root ? t.root->getComponent<TerrainInformation>() : nullptr;
    if (!chunk) {
      problems.push_back(fmt::format("chunk template {} carries no TerrainInformation", t.name));
      continue;
    }
    // One line at most per template: if both coin holders are absent, it names coinDisplays.
    if (!chunk->coinDisplays || !chunk->coinInsteads)
      problems.push_back(fmt::format("chunk template {} (code {}) lacks {}", t.name, chunk->codeTerrain,
                                     chunk->coinDisplays ? "coinInsteads" : "coinDisplays"));
    if (chunk->lengthTerrain <= 0.0f)
      problems.push_back(fmt::format("chunk template {} (code {}) has length {}", t.name, chunk->codeTerrain,
                                     chunk->lengthTerrain));
  }
}

// The caller keeps scene below the number of scenes. An empty scene is reported once, as the loop
// then has nothing to visit.
void checkScene(const CreatePoolTerrains& pool, std::size_t scene, std::vector<std::string>& problems) {
  const std::vector<std::string>& codes = pool.listSceneTerrain[scene].listTerrain;
  if (codes.empty()) problems.push_back(fmt::format("scene {} has no codes", scene));
  for (std::size_t j = 0; j < codes.size(); ++j) {
    const eng::Template* found = pool.FindTemplate(codes[j]);
    if (!found) {
      problems.push_back(fmt::format("scene {}, position {}: code {} has no chunk template", scene, j, codes[j]));
      continue;
    }
    // The search covers this scene's codes alone, so an alternative that has a template but
    // belongs to another scene is still reported.
    for (const std::string& alternative : found->root->getComponent<TerrainInformation>()->listTerrainRan)
      if (std::find(codes.begin(), codes.end(), alternative) == codes.end())
        problems.push_back(fmt::format("scene {}, position {}: code {} names alternative {}, which the scene lacks",
                                       scene, j, codes[j], alternative));
  }
}

}  // namespace

std::vector<std::string> CheckTrackContent(const CreatePoolTerrains& pool, const TerrainController& generator) {
  std::vector<std::string> problems;
  checkTemplates(pool, problems);
  const std::size_t sceneCount = pool.listSceneTerrain.size();
  for (std::size_t scene = 0; scene < sceneCount; ++scene) checkScene(pool, scene, problems);

  // With 5 scenes, 0 to 4 pass. Indices outside the range are reported here, and the length checks
  // further down repeat the range test to skip them, because they use the index to reach into
  // listSceneTerrain.
  auto checkIndices = [&](const std::vector<int>& list, const char* kind) {
    for (int index : list)
      if (index < 0 || std::size_t(index) >= sceneCount)
        problems.push_back(fmt::format("{} scene {} does not exist; there are {} scenes", kind, index, sceneCount));
  };
  checkIndices(generator.listIndexScenesNormal, "normal");
  checkIndices(generator.listIndexScenesBonus, "bonus");

  // A scene with exactly maxShowTerrainFront codes passes: at the default of 4, three codes are
  // reported and four are not. The clamp to zero matters because a negative setting cast to size_t
  // would become huge and make each scene look too short.
  const auto& normal = generator.listIndexScenesNormal;
  // A shorter scene would have to lay an instance that is already on the track.
  for (int scene : normal)
    if (scene >= 0 && std::size_t(scene) < sceneCount &&
        pool.listSceneTerrain[std::size_t(scene)].listTerrain.size() < std::size_t(std::max(0, generator.maxShowTerrainFront)))
      problems.push_back(fmt::format("normal scene {} has {} codes; the track holds {} chunks at once", scene,
                                     pool.listSceneTerrain[std::size_t(scene)].listTerrain.size(),
                                     generator.maxShowTerrainFront));
  // This counts list entries, not distinct scenes, so an index listed twice counts as two.
  if (normal.size() < 2)
    problems.push_back(fmt::format("{} normal scene(s); at least two are needed", normal.size()));
  // A fresh profile starts at scene 0.
  if (std::find(normal.begin(), normal.end(), 0) == normal.end()) problems.push_back("scene 0 is not a normal scene");

  // The bonus road is laid backwards, maxShowTerrainBack + 1 chunks at once, before it turns round.
  const std::size_t laidAtOnce = std::size_t(std::max(0, generator.maxShowTerrainBack + 1));
  // One code more than lies on the track at once is required. With the default maxShowTerrainBack
  // of 4, laidAtOnce is 5 and a bonus scene needs 6 codes.
  for (int bonus : generator.listIndexScenesBonus)
    if (bonus >= 0 && std::size_t(bonus) < sceneCount &&
        pool.listSceneTerrain[std::size_t(bonus)].listTerrain.size() < laidAtOnce + 1)
      problems.push_back(fmt::format("bonus scene {} has {} codes; building it backwards needs at least {}", bonus,
                                     pool.listSceneTerrain[std::size_t(bonus)].listTerrain.size(), laidAtOnce + 1));
  return problems;
}
