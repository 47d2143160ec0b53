// The bonus road: the pad's jump, the hold above the clouds while the screen is covered and the
// sky road is laid behind the hero, the chest at its end, and the way back onto the normal track
// after the chest, a crash or a fall.
#include "core/behaviours/shadow_fixed.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/random.h"
#include "runner/bonus_cover.h"
#include "runner/camera_controller.h"
#include "runner/enemy_controller.h"
#include "runner/hero_controller.h"
#include "track/terrain_controller.h"

namespace {

constexpr float checkCoverEvery = 0.1f;
// Where the camera looks down the sky road at the chest while the road is laid.
constexpr glm::vec3 chestViewPoint{0.0f, 19.5f, -5.5f};
constexpr glm::vec3 chestViewAngle{25.0f, 0.0f, 0.0f};

bool screenCovered() { return bonus_cover::Now() == bonus_cover::State::covered; }

EnemyController* chaser() {
  PageMainGame* page = PageMainGame::Current();
  return page ? page->Enemy() : nullptr;
}

struct ChestPrize {
  int indexBonus;
  int valueBonus;
};
// Keys, boards, head starts, score boosters.
constexpr ChestPrize kChestPrizes[] = {{1, 15}, {2, 15}, {3, 10}, {4, 7}};

}  // namespace

void HeroController::EndPowerUpsForBonus() {
  for (TypeItems timed : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                          TypeItems::jetpack, TypeItems::hoverbike})
    RemoveProgress(timed);
  if (Modules::useSkis) RemoveSkisItem(false);
  if (Modules::usePower) RemovePowerItem();
  if (Modules::useMagnet) RemoveMagnetItem(false);
  RemoveXPointItem();
  if (Modules::useCable) RemoveCableItem(false);
  if (Modules::useRocket) RemoveRocketItem(false);
}

void HeroController::HideForBonusRoad() {
  hideMeshBonus = true;
  if (auto* shadow = gameObject().getComponent<ShadowFixed>()) shadow->SetActiveShadow(false);
  hiddenForBonus_.clear();
  eng::GameObject& me = gameObject();
  for (int i = 0; i < me.childCount(); ++i)
    if (eng::GameObject* child = me.child(i); child->activeSelf()) {
      child->setActive(false);
      hiddenForBonus_.emplace_back(child);
    }
}

void HeroController::ShowAfterBonusRoad() {
  hideMeshBonus = false;
  if (auto* shadow = gameObject().getComponent<ShadowFixed>()) shadow->SetActiveShadow(true);
  // Only what was hidden here: a spare board out of stock or a model taken off stays away.
  for (const auto& child : hiddenForBonus_)
    if (child) child->setActive(true);
  hiddenForBonus_.clear();
}

void HeroController::StopSideMoves() {
  mesStartMove = false;
  doneMoveLeftRight = true;
  mesStartBack = false;
  doneBackHero = true;
}

void HeroController::HoldAboveBonusRoad() {
  if (Modules::startBonusRoad) {
    // The sky road runs forwards: the hero drops onto it.
    Modules::statusGame = StatusGame::play;
    Modules::startBonusRoad = false;
    StopSideMoves();
    ShowAfterBonusRoad();
    SetAniFalling();
    ResetCameraFollow();
    return;
  }
  if (!hideMeshBonus && screenCovered()) {
    HideForBonusRoad();
    numberLaneOld = numberLaneNew = 0;
    const glm::vec3 middle{0.0f, Position().y, 0.0f};
    SetPosition(middle);
    oldPointBefore = middle;
    if (EnemyController* enemy = chaser()) enemy->HideMesh();
    if (TerrainController* track = TerrainController::Current()) track->SetBonusScene();
    CameraController* camera = RunCamera();
    if (camera) {
      camera->SetPointAngle(chestViewPoint, chestViewAngle, Modules::timeShowChest, 1.0f);
      Modules::PlayAudioClipLoop(Modules::audioRoadBonus, &camera->gameObject());
    }
    bonus_cover::Set("TriClose");
  }
  SetPosition({Position().x, jumpBonusHeight, 0.0f});
}

void HeroController::OpenBonusChest() {
  Modules::PlayAudioClipFree(Modules::audioEatBonusBox, false);
  const int r = eng::random().range(1, 5);
  const ChestPrize& prize = kChestPrizes[r - 1];
  Modules::BonusMissionsChallenge(prize.indexBonus, "", prize.valueBonus, glm::vec3(0.0f));
  SetDownBonusRoad(2);
}

void HeroController::SetDownBonusRoad(int typeAni) {
  // A second end (a crash just after the chest) finds the ending under way.
  if (Modules::statusGame == StatusGame::bonusEffect) return;
  overBonusRoad = true;
  Modules::statusGame = StatusGame::bonusEffect;
  if (typeAni == 0)
    SetAniFalling();
  else if (typeAni == 1)
    PlayAniKind(TypeAniRun::dieBack);
  else if (typeAni == 2)
    PlayAniKind(TypeAniRun::idleMenu);
  bonus_cover::Set("TriOpen");
  invoke("CheckEffectBonusDone", checkCoverEvery);
}

void HeroController::CheckEffectBonusDone() {
  if (!screenCovered()) {
    invoke("CheckEffectBonusDone", checkCoverEvery);
    return;
  }
  RemoveSpeedSlow();
  Modules::useBonus = false;
  Modules::SetAllowHoverbike(true);
  numberLaneOld = numberLaneNew = 0;
  SetPosition({0.0f, jumpCableHeight, 0.0f});
  StopSideMoves();
  mesStartJump = false;
  doneJumpHero = false;
  checkFalling = true;
  SetAniFalling();
  SetRigibodyNormal();
  AddForceHero(7.0f);
  if (Modules::distanceEnemy <= 1) {
    if (EnemyController* enemy = chaser()) enemy->ShowMesh();
    invoke("UpdateFarEnemy", float(Modules::timeFarEnemy));
  }
  ResetCameraFollow();
  if (TerrainController* track = TerrainController::Current()) track->SetNewScene(-1);
  Modules::runAffterDownBonus = true;
  if (CameraController* camera = RunCamera()) Modules::PlayAudioClipLoop(Modules::audioBackgrond, &camera->gameObject());
  bonus_cover::Set("TriClose");
  Modules::statusGame = StatusGame::play;
  overBonusRoad = false;
}
