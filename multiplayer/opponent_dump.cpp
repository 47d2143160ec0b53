/*
 * Gathers a read-only snapshot of the opponent view from its component on the panel, the counters
 * in race_pictures and the result box.
 */
#include "multiplayer/opponent_dump.h"

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "multiplayer/race_pictures.h"
#include "multiplayer/run_effect_view_enemy.h"

eng::Json DumpOpponent() {
  const eng::GameObject* panel = Modules::panelViewEnemy.get();
  const auto* view = panel ? panel->getComponent<RunEffectViewEnemy>() : nullptr;
  // Without a panel or its view component the whole section is null. A missing loading image or
  // result box merely reads as false, and lastSize and model are null while unset.
  if (!view) return nullptr;
  const race_pictures::Record& pictures = race_pictures::current();
  const eng::GameObject* box = Modules::resultOnlineBox.get();
  return {{"shown", panel->activeInHierarchy()},
          {"loading", view->imageLoading && view->imageLoading->activeSelf()},
          {"sent", pictures.sent},
          {"received", pictures.received},
          {"lastSize", pictures.lastSize ? eng::Json{pictures.lastSize->x, pictures.lastSize->y} : eng::Json(nullptr)},
          {"lastBytes", pictures.lastBytes},
          {"statusRun", view->statusRun},
          {"mesWin", view->mesWin},
          {"bonusCoins", view->bonusCoins},
          {"stringTitle", view->stringTitle},
          {"resultBox", box && box->activeInHierarchy()},
          {"model", view->modelResultOnline ? eng::Json(view->modelResultOnline->name()) : eng::Json(nullptr)}};
}
