/*
 * Builds a JSON snapshot of the track from the current TerrainController, reading state without
 * changing it. With no controller the single values become null and the lists empty, so the keys
 * stay the same in every case. The restore peak and the backdrop flag do not depend on the
 * controller.
 */
#include "track/track_dump.h"

#include "core/hub/modules.h"
#include "engine/scene/transform.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"

eng::Json DumpTrack() {
  const TerrainController* terrain = TerrainController::Current();
  eng::Json codes = eng::Json::array();
  // An empty reference is written as null instead of being skipped, so each entry keeps its index
  // in listShowTerrain.
  if (terrain)
    for (const auto& chunk : terrain->listShowTerrain) codes.push_back(chunk ? eng::Json(chunk->codeTerrain) : eng::Json());
  const TerrainInformation* first =
      terrain && !terrain->listShowTerrain.empty() ? terrain->listShowTerrain.front().get() : nullptr;
  return eng::Json{{"scene", terrain ? eng::Json(terrain->indexScenesNow) : eng::Json()},
                   {"position", terrain ? eng::Json(terrain->runCodeTerrain) : eng::Json()},
                   {"direction", terrain ? eng::Json(terrain->runFront) : eng::Json()},
                   {"codes", codes},
                   {"positions", terrain ? eng::Json(terrain->ShownPositions()) : eng::Json::array()},
                   {"firstZ", first ? eng::Json(first->transform().localPosition().z) : eng::Json()},
                   {"mostRestoredInFrame", TerrainInformation::mostRestoredInFrame},
                   {"backdrop", Modules::panelFakeCity && Modules::panelFakeCity->activeInHierarchy()}};
}
