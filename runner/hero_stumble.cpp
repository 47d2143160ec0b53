// Stumbles and the chaser's distance: each stumble brings the chaser a step closer and holds the
// run still for a moment; a timer takes it a step away again. A stumble with the chaser already
// close lets it catch the hero, unless the hoverboard takes the loss.
#include <algorithm>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "runner/hero_controller.h"

void HeroController::ColliderObjectSlowSpeed() {
  // The tutorial's bumps cost nothing.
  if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
  Modules::distanceEnemy -= 1;
  if (Modules::distanceEnemy != 0) {
    if (!InFlight()) Modules::speedAddMoreUse = Modules::speedSlowCollider;
    invoke("UpdateFarEnemy", float(Modules::timeFarEnemy));
  } else if (Modules::useSkis) {
    // The board is lost instead of the run, and the chaser falls back.
    EndBoard();
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
  } else {
    ColliderWithBarrier(TypeFalling::policeCatch);
  }
  Modules::PlayAudioClipFree(Modules::audioCollider, false);
}

void HeroController::UpdateFarEnemy() { Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2); }
