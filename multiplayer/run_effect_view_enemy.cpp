#include "multiplayer/run_effect_view_enemy.h"

#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "multiplayer/network_magnager.h"
#include "runner/hero_controller.h"

namespace {
// How long the race message stays before the game goes back to the menu.
constexpr float kResultSeconds = 3.0f;
}  // namespace

ENG_REGISTER(RunEffectViewEnemy) {
  c.field("statusRun", &RunEffectViewEnemy::statusRun).field("mesWin", &RunEffectViewEnemy::mesWin);
  c.method("ResetView", &RunEffectViewEnemy::ResetView)
      .method("StartView", &RunEffectViewEnemy::StartView)
      .method("FinishRace", &RunEffectViewEnemy::FinishRace);
}

void RunEffectViewEnemy::ResetView() { statusRun = false; }

void RunEffectViewEnemy::StartView(bool gameWin) {
  if (statusRun) return;
  statusRun = true;
  mesWin = gameWin;
  if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->NoteResult(gameWin ? "win" : "lose");
  if (gameWin) {
    Modules::winNow += 1;
    if (auto* hero = Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr)
      hero->SetStopGame();
    Modules::ShowMessageWinLose(0, "", 0);
  } else {
    Modules::loseNow += 1;
    Modules::ShowMessageWinLose(1, "", 0);
  }
  invoke("FinishRace", kResultSeconds);
}

void RunEffectViewEnemy::FinishRace() {
  Modules::startViewOnline = false;
  Modules::BankRun();
  gameObject().setActive(false);
  Modules::autoTapPlay = false;
  if (PageMainGame* page = PageMainGame::Current()) page->ResetGame();
}
