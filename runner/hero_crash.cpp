// Crashes and the end of a run: the fall the hero plays for each kind of crash, the chaser's catch,
// the wait before what follows a crash, the cracked screen after a crash into the scenery, and the
// stop at the end of an online race.
#include "core/dialogs/dialog_open.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "runner/camera_controller.h"
#include "runner/enemy_controller.h"
#include "runner/hero_controller.h"

namespace {

struct Fall {
  StatusHero state;
  TypeAniRun clip;
  float delay;  // seconds until what follows the crash
};

Fall fallOf(TypeFalling typeDie) {
  switch (typeDie) {
    case TypeFalling::front:
      return {StatusHero::fallA, TypeAniRun::dieFront, 1.0f};
    case TypeFalling::back:
      return {StatusHero::fallA, TypeAniRun::dieBack, 1.0f};
    case TypeFalling::backScene:
      return {StatusHero::fallB, TypeAniRun::dieBackScene, 2.0f};
    case TypeFalling::policeCatch:
      break;
  }
  return {StatusHero::fallC, TypeAniRun::dieCatch, 3.0f};
}

// The camera holds still while the hero falls back into the scenery.
constexpr float lagIntoScenery = 0.01f;

}  // namespace

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
  if (Modules::statusGame == StatusGame::stop) return;
  if (Modules::useBonus) {
    // On the bonus road a crash only drops the hero back to the track, by the bonus road's code.
    callMethod("SetDownBonusRoad", 1);
    return;
  }
  mesStartJump = false;
  doneJumpHero = true;
  SetBackObjectFollow();
  HandleBackHero(1.0f);
  // The chaser's timer and every other follow-up of the run stop here.
  cancelInvoke();

  const Fall fall = fallOf(typeDie);
  statusHero = fall.state;
  PlayAniKind(fall.clip);
  if (typeDie == TypeFalling::backScene) {
    SetCameraFollow(lagIntoScenery);
  } else if (fall.state == StatusHero::fallC) {
    Modules::distanceEnemy = 0;
    if (PageMainGame* page = PageMainGame::Current())
      if (EnemyController* chaser = page->Enemy()) chaser->SetNearFarPoint(false);
  }
  if (Modules::panelChallenge) Modules::panelChallenge->setActive(false);
  Modules::statusGame = StatusGame::over;
  // In a race the crash itself loses: the room is left now, not after the fall's delay, so the
  // one who crashed first is the one who loses.
  if (Modules::startViewOnline) LeaveRace();
  invoke("ShowBoxSaveMe", fall.delay);
}

void HeroController::LeaveRace() {
  if (eng::Behaviour* manager = Modules::networkManager ? Modules::networkManager->getComponent("NetworkMagnager") : nullptr)
    manager->callMethod("CancelRoom");
}

void HeroController::ShowBoxSaveMe() {
  if (Modules::statusGame == StatusGame::stop) return;
  StopRecording();
  // A race ended with the crash: there is no save-me to offer.
  if (Modules::startViewOnline) return;
  if (Modules::statusGame != StatusGame::over) return;
  eng::GameObject* offer = Modules::mesSaveMeBox.get();
  if (!offer) return;
  dialog_open::Open(offer);
  if (eng::Behaviour* saveMe = offer->getComponent("MessageSaveMe")) saveMe->callMethod("StartShowMessage");
}

void HeroController::ShowPanelCrack() {
  eng::GameObject* crack = Modules::panelCrackGlass.get();
  if (!crack || crack->activeSelf()) return;
  crack->setActive(true);
  Modules::PlayAudioClipFree(Modules::audioBrokenGlass, false);
  ResetCameraFollow();
}

void HeroController::SetStopGame() {
  SetRigibodyNormal();
  PlayAniKind(TypeAniRun::idleMenu);
  statusHero = StatusHero::fallB;
  Modules::statusGame = StatusGame::stop;
  StopRecording();
  cancelInvoke();
}

void HeroController::StopRecording() {
  if (PageMainGame* page = PageMainGame::Current()) page->ButtonStopRecord();
}

void HeroController::SetBackObjectFollow() {
  ResetCameraFollow();
  if (CameraController* camera = RunCamera()) camera->SetObjectFollow(Modules::mainCharacter.get());
  if (itemCamera) gameObject().world().destroy(itemCamera.get());
  itemCamera = nullptr;
}
