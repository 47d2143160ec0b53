// Stumbles and the chaser's distance: each stumble brings the chaser a step closer and slows the
// run for a moment; a timer takes the chaser a step away again. A stumble with the chaser already
// close lets it catch the hero, unless the hoverboard takes the loss.
#include <algorithm>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "runner/hero_controller.h"

namespace {
// The longest a stumble slows the run. A bump's bounce-back or the next move ends it sooner; a
// stumble on cones or a low block is followed by neither, and the run must pick up again by itself.
constexpr float stumbleSlowSeconds = 0.5f;
}  // namespace

void HeroController::ColliderObjectSlowSpeed() {
  // The tutorial's bumps cost nothing.
  if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
  Modules::distanceEnemy -= 1;
  if (Modules::distanceEnemy != 0) {
    if (!InFlight()) {
      Modules::speedAddMoreUse = Modules::speedSlowCollider;
      cancelInvoke("RemoveSpeedSlow");
      invoke("RemoveSpeedSlow", stumbleSlowSeconds);
    }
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
