// Rolls: the swipe squashes the collision body for the length of the roll clip; the roll ends
// with a push to the ground, or a fall when there is none.
#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "localisation/all_languages.h"
#include "runner/hero_controller.h"

namespace {
void setColliderHeight(eng::GameObject* collider, float scaleY, float pointY) {
  if (!collider) return;
  eng::Transform& t = collider->transform();
  const glm::vec3 s = t.localScale();
  const glm::vec3 p = t.localPosition();
  t.setLocalScale({s.x, scaleY, s.z});
  t.setLocalPosition({p.x, pointY, p.z});
}
}  // namespace

void HeroController::MoveDown(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || isDown || !CheckAniAllowDown()) {
    if (checkMoreMove) addMoreMove = 4;
    return;
  }
  AllLanguages::EnsureBuilt();
  AdvanceGuide(3, AllLanguages::playUseHoverboard, std::nullopt);
  Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
  SetRigibodyNormal();
  AddForceHero(20.0f);
  if (typeAniRun >= TypeAniRun::runNormal && typeAniRun <= TypeAniRun::runSkisMagnet)
    PlayAniKind(TypeAniRun(int(TypeAniRun::downNormal) + int(typeAniRun) - int(TypeAniRun::runNormal)));
  setColliderHeight(myCollider.get(), originScaleY * 0.5f, originPointY * 0.5f);
  isDown = true;
  // A rise in progress stops at once: the roll drives the hero down.
  mesStartJump = false;
  doneJumpHero = true;
  addMoreMove = 0;
  // A roll ends a wall ride: the hero is pushed off the wall, back to its lane.
  if (handleJumpSkisWall != 0) {
    GetCollWhenBack();
    HandleBackHero(1.0f);
  }
}

bool HeroController::ResetDown(bool addFore, bool checkDown) {
  if (!isDown) return false;
  handleJumpSkisWall = 0;
  RemoveSpeedSlow();
  isDown = false;
  setColliderHeight(myCollider.get(), originScaleY, originPointY);
  return SetFallingAfterAction(addFore, checkDown);
}

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
  if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect) return false;
  if (InFlight() || mesStartJump) return false;
  SetRigibodyNormal();
  if (addFore) AddForceHero(7.0f);
  if (checkDown && !isDown && !CheckNearGround(5.5f)) {
    checkFalling = true;
    SetAniFalling();
    return true;
  }
  return false;
}
