// How a run ends: the save-me that continues it for keys, the one-time bonus of a first game over,
// and the game over that banks the run and opens the page after it.
#include <algorithm>

#include "core/dialogs/dialog_open.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "core/hub/save_me_price.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runner/clear_way.h"
#include "runner/enemy_controller.h"
#include "runner/hero_controller.h"

namespace {

HeroController* runHero() {
  return Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
}

// Shows a page root in place of the main page and starts the page on its camera.
void openPage(const Modules::ObjectRef& root, const char* controller) {
  if (!root) return;
  if (Modules::containMainGame) Modules::containMainGame->setActive(false);
  root->setActive(true);
  eng::GameObject* camera = root->findChild("MainCamera");
  if (eng::Behaviour* page = camera ? camera->getComponent(controller) : nullptr) page->callMethod("CallStart");
}

}  // namespace

bool Modules::HandleReborn() {
  const int cost = SaveMePrice();
  HeroController* hero = runHero();
  // Keys are taken only for a run that can go on.
  if (totalKey < cost || !hero) return false;
  totalKey -= cost;
  SaveKey();
  hero->ResetItemUse();
  RebornGame();
  hero->ReStart();
  if (parReborn) parReborn->play(true);
  PlayAudioClipFree(audioParReborn, false);
  clear_way::Around(hero->transform().position(), rangeReborn * speedGame);
  if (PageMainGame* page = PageMainGame::Current())
    if (EnemyController* chaser = page->Enemy()) chaser->ReStart(false);
  hero->statusHero = StatusHero::run;
  return true;
}

void Modules::RebornGame() {
  statusGame = StatusGame::play;
  speedAddMoreUse = 1.0f;
  useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false;
  distanceEnemy = 2;
  timeSaveMe += 1;
  if (panelCrackGlass) panelCrackGlass->setActive(false);
  runGameOverEffect = false;
  getPointFirst = false;
}

void Modules::ShowBonusFirst() {
  totalCoin += 5000;
  SaveCoin();
  if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
    listSkisUnlock.push_back(codeSkisReward);
    SaveListSkisUnlock();
  }
  bonusFirst = 1;
  SaveBonusWinFirst();
  dialog_open::Open(bonusFirstBox.get());
}

bool Modules::BankRun() {
  UpdateIndexRunTerrain();
  totalCoin += coinPlayer;
  SaveCoin();
  // Equal is not better: a new best must beat the old one.
  if (scorePlayer <= totalScore) return false;
  totalScore = scorePlayer;
  SaveScore();
  return true;
}

void Modules::HandleGameOver() {
  const bool newBest = BankRun();
  showScorePlay = true;
  // A new best has its own page first, which leads on to the boxes or the results.
  if (newBest && containHighScore) {
    openPage(containHighScore, "PageHighScore");
    return;
  }
  if (totalMysteryBox > 0) {
    nextPageOpenBox = "ShowAchievement";
    openPage(containOpenBox, "PageOpenMysteryBox");
    return;
  }
  openPage(containAchievement, "PageAchievement");
}
