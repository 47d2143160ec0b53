/*
 * Carries the loading screen forward through a chain of delayed calls. CallStart shares the pools
 * and begins the chain, and CheckProgress draws the bar and repeats until the fill reaches 1, then
 * closes the effect panel and schedules NextScene. As poolPercent answers 1, the first check
 * already goes on to the closing.
 */
#include "core/load_controller.h"

#include "core/modules.h"
#include "core/run_effect_panel.h"
#include "engine/app/app.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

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

// How much of the track's chunk pool is built. The game has no chunk pool yet (the track lays
// none), and a pool that is not there has nothing left to build.
float poolPercent(const eng::GameObject*) { return 1.0f; }

}  // namespace

void LoadController::CallStart() {
  // CheckProgress reads the terrain pool back from Modules, so it is stored before the chain
  // begins.
  Modules::poolTerrains = poolTerrains;
  Modules::poolOthers = poolOthers;
  invoke("CallRun", 1.0f);
}

void LoadController::CallRun() { invoke("CheckProgress", 0.02f); }

void LoadController::CheckProgress() {
  const float fill = poolPercent(Modules::poolTerrains.get());
  if (imgProgress) {
    imgProgress->setFillAmount(fill);
    imgProgress->setColor(glm::mix(colorStart, colorEnd, imgProgress->fillAmount()));
  }
  if (fill < 1.0f) {
    // The return keeps the closing and NextScene from being scheduled until a check finds the bar
    // full.
    invoke("CheckProgress", 0.02f);
    return;
  }
  if (effectPanel) {
    effectPanel->setActive(true);
    if (auto* panel = effectPanel->getComponent<RunEffectPanel>()) panel->CallClose();
  }
  invoke("NextScene", 1.2f);
}

void LoadController::NextScene() {
  // Calls still waiting on this object are dropped before the scene changes.
  cancelInvoke();
  eng::loadScene(nameSceneLoad);
}
