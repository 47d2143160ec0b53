/*
 * Runs the loading page as a chain of delayed calls, from CallStart through CallRun and
 * CheckProgress to NextScene. CallStart must come first, because chunkPool looks up the pool
 * through Modules and not through this object's field. CheckProgress repeats itself until the pool
 * reports 1.
 */
#include "core/startup/load_controller.h"

#include "core/hub/modules.h"
#include "core/behaviours/run_effect_panel.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "track/create_pool_terrains.h"

ENG_REGISTER(LoadController) {
  c.field("nameSceneLoad", &LoadController::nameSceneLoad)
      .field("poolTerrains", &LoadController::poolTerrains)
      .field("poolOthers", &LoadController::poolOthers)
      .field("imgProgress", &LoadController::imgProgress)
      .field("colorStart", &LoadController::colorStart)
      .field("colorEnd", &LoadController::colorEnd)
      .field("effectPanel", &LoadController::effectPanel)
      .method("CallStart", &LoadController::CallStart)
      .method("CallRun", &LoadController::CallRun)
      .method("CheckProgress", &LoadController::CheckProgress)
      .method("NextScene", &LoadController::NextScene);
}

namespace {

CreatePoolTerrains* chunkPool() {
  // Null both when the hub has no pool object and when that object lacks the component.
  return Modules::poolTerrains ? Modules::poolTerrains->getComponent<CreatePoolTerrains>() : nullptr;
}

}  // namespace

void LoadController::CallStart() {
  Modules::poolTerrains = poolTerrains;
  Modules::poolOthers = poolOthers;
  invoke("CallRun", 1.0f);
}

void LoadController::CallRun() {
  if (CreatePoolTerrains* pool = chunkPool())
    pool->CallStart();
  else
    eng::log::error("loading: the page has no chunk pool; the main scene starts without a track");
  invoke("CheckProgress", 0.02f);
}

void LoadController::CheckProgress() {
  // A loading page without a chunk pool has nothing to wait for.
  const CreatePoolTerrains* pool = chunkPool();
  const float fill = pool ? pool->GetPercent() : 1.0f;
  if (imgProgress) {
    imgProgress->setFillAmount(fill);
    // The colour follows the fill read back from the picture: at 0.25 it is three quarters
    // colorStart and one quarter colorEnd.
    imgProgress->setColor(glm::mix(colorStart, colorEnd, imgProgress->fillAmount()));
  }
  if (fill < 1.0f) {
    // Each call books just one more, so polling ends once the fill reaches 1.
    invoke("CheckProgress", 0.02f);
    return;
  }
  if (effectPanel) {
    effectPanel->setActive(true);
    if (auto* panel = effectPanel->getComponent<RunEffectPanel>()) panel->CallClose();
  }
  // The delay gives the panel 1.2 seconds on screen before the scene changes.
  invoke("NextScene", 1.2f);
}

void LoadController::NextScene() {
  cancelInvoke();
  eng::loadScene(nameSceneLoad);
}
