/*
 * Clones the terrain pool step by step. CallStart rewinds the counters and arms the build; each
 * fixed update then handles one code, with indexI and indexJ pointing at the next scene and code.
 * Clones gather in listTerrainNow, which moves into listUseTerrain when its scene is complete, so
 * both levels keep the order of listSceneTerrain.
 */
#include "track/create_pool_terrains.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "track/terrain_information.h"

ENG_REGISTER(CreatePoolTerrains) {
  using P = CreatePoolTerrains;
  c.field("listTypeTerrain", &P::listTypeTerrain)
      .field("listSceneTerrain", &P::listSceneTerrain)
      .field("listUseTerrain", &P::listUseTerrain)
      .field("totalObject", &P::totalObject)
      .field("runTime", &P::runTime)
      .field("mesStart", &P::mesStart)
      .field("indexI", &P::indexI)
      .field("indexJ", &P::indexJ)
      .field("listTerrainNow", &P::listTerrainNow)
      .method("CallStart", &P::CallStart);
}

void CreatePoolTerrains::awake() {
  // Built in the loading scene, used in the main one.
  if (!gameObject().parent()) gameObject().world().keepThroughSceneLoads(&gameObject());
}

void CreatePoolTerrains::CallStart() {
  indexI = 0;
  indexJ = 0;
  runTime = 0;
  listTerrainNow.clear();
  listUseTerrain.clear();
  totalObject = 0;
  // Codes without a template are counted as well, because BuildNext advances runTime for them too;
  // otherwise the progress could not end at exactly 1.
  for (const ListCodeTerrain& scene : listSceneTerrain) totalObject += int(scene.listTerrain.size());
  mesStart = true;
}

float CreatePoolTerrains::GetPercent() const {
  if (totalObject <= 0) return mesStart ? 1.0f : 0.0f;
  return float(runTime) / float(totalObject);
}

// The result points into listTypeTerrain, so it must not be kept across a change to that vector.
const eng::Template* CreatePoolTerrains::FindTemplate(const std::string& code) const {
  for (const eng::Template& t : listTypeTerrain) {
    const TerrainInformation* chunk = t.root ? t.root->getComponent<TerrainInformation>() : nullptr;
    if (chunk && chunk->codeTerrain == code) return &t;
  }
  return nullptr;
}

void CreatePoolTerrains::fixedUpdate() {
  if (mesStart && runTime < totalObject) BuildNext();
}

void CreatePoolTerrains::BuildNext() {
  SkipEmptyScenes();
  // After skipping, indexI is either past the end or on a scene with at least one code, which
  // makes the lookup at indexJ valid.
  if (std::size_t(indexI) >= listSceneTerrain.size()) return;
  const std::vector<std::string>& codes = listSceneTerrain[std::size_t(indexI)].listTerrain;

  eng::GameObject* instance = nullptr;
  if (const eng::Template* found = FindTemplate(codes[std::size_t(indexJ)])) {
    instance = gameObject().world().instantiate(*found, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &gameObject());
    if (auto* chunk = instance->getComponent<TerrainInformation>()) chunk->GetStart();
    instance->setActive(false);
  }
  // A missing template still adds an empty reference, so entry j stays the instance for code j.
  listTerrainNow.emplace_back(instance);

  ++runTime;
  if (std::size_t(++indexJ) >= codes.size()) {
    listUseTerrain.emplace_back(std::move(listTerrainNow));
    listTerrainNow = {};
    ++indexI;
    indexJ = 0;
    // For scenes of 2, 0 and 1 codes, the second step stores the first list, adds an empty one for
    // scene 1 and leaves indexI at 2.
    SkipEmptyScenes();
  }
}

void CreatePoolTerrains::SkipEmptyScenes() {
  // A scene without codes gets its empty list too, so that entry i is always scene i.
  while (std::size_t(indexI) < listSceneTerrain.size() && listSceneTerrain[std::size_t(indexI)].listTerrain.empty()) {
    listUseTerrain.emplace_back();
    ++indexI;
  }
}
