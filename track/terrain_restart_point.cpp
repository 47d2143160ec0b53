// Where the next run starts: the scene, the position in its sequence, the first chunk's place and
// the hero's ground height, so that the next run begins on the stretch of track last seen.
#include <algorithm>
#include <cmath>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "runner/hero_controller.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"

namespace {
float chunkZ(const TerrainInformation& chunk) { return chunk.transform().localPosition().z; }
}  // namespace

void TerrainController::GetListCodeTerrainNow() {
  for (const auto& chunk : listShowTerrain) {
    if (!chunk) continue;
    if (!listCodeTerrain.empty()) listCodeTerrain += ';';
    listCodeTerrain += chunk->codeTerrain;
  }
}

glm::vec4 TerrainController::GetPointRunTerrain() {
  glm::vec4 point{0.0f};
  if (!IsNormalScene(indexScenesNow)) return point;

  point.x = float(indexScenesNow);
  const HeroController* hero = Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
  point.w = hero ? hero->GetGroundNear() : 0.0f;
  listCodeTerrain.clear();

  // The rearmost chunk's position in the sequence.
  int y = runCodeTerrain - maxShowTerrainFront;
  if (y < 0) y += Modules::gameGuide == "YES" ? maxShowTerrainFront : int(SceneInstances(indexScenesNow).size());
  point.y = float(y);

  if (listShowTerrain.size() < 2) {
    point.z = listShowTerrain.empty() || !listShowTerrain.front() ? 0.0f : chunkZ(*listShowTerrain.front());
    GetListCodeTerrainNow();
    return point;
  }

  const TerrainInformation* first = listShowTerrain[0].get();
  const TerrainInformation* second = listShowTerrain[1].get();
  const bool firstSupports = first && first->supportMenu;
  // The track can stay as it is when what the menu shows first is a chunk that may stand there.
  if (firstSupports && second &&
      (second->supportMenu || chunkZ(*second) >= second->lengthTerrain * 0.5f + destanShowMore)) {
    point.z = chunkZ(*first);
    GetListCodeTerrainNow();
    return point;
  }
  if (firstSupports) {
    GetListCodeTerrainNow();
    return {point.x, float(y), 0.0f, 0.0f};
  }
  // Otherwise the nearest earlier position whose chunk may stand first, on a fresh track.
  const auto& instances = SceneInstances(indexScenesNow);
  for (int i = std::min(y, int(instances.size())) - 1; i >= 0; --i) {
    const TerrainInformation* chunk = Chunk(instances[std::size_t(i)]);
    if (chunk && chunk->supportMenu) return {point.x, float(i), 0.0f, 0.0f};
  }
  return {point.x, -1.0f, 0.0f, 0.0f};
}
