// What the hero's collision body meets: which side a contact comes from (by where it touched the
// body, by the lane the hero came from and by the obstacle's rule), what each side causes (a
// landing, a bump back, a wall ride, a crash, a stumble), walking off the edge of what the hero
// stood on, and the item trigger zones it enters (handed to item_pick_up.cpp).
#include <cmath>

#include "core/hub/modules.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runner/barrier_information.h"
#include "runner/hero_controller.h"
#include "runner/item_information.h"

namespace {

// In the collision body's own unit box: below this a contact is from underneath (a rolled body is
// half as tall, so its threshold sits nearer the centre), and within this of the centre sideways
// it is head-on.
float bottomThreshold(bool rolling) { return rolling ? -0.1f : -0.4f; }
constexpr float sideThreshold = 0.05f;
// An object this close across to the lane the hero left stands in that lane.
constexpr float sameLane = 1.5f;
// A contact from below this far under an obstacle's top is its front, not its top.
constexpr float belowTop = 1.5f;

bool isBarrier(const BarrierInformation* b, TypeBarrier type) { return b && b->typeBarrier == type; }

}  // namespace

void HeroController::onCollisionEnter(const eng::Collision& collision) {
  if (!collision.gameObject) return;
  eng::GameObject& other = *collision.gameObject;
  const StatusGame status = Modules::statusGame;
  if (status != StatusGame::play && status != StatusGame::flyScene) {
    checkEnterExitCol = other.instanceId();
    return;
  }
  doneJumpHero = true;
  if (status != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;

  const BarrierInformation* barrier = other.getComponent<BarrierInformation>();
  typeCollider = ObstacleRule(ContactSide(collision, barrier), barrier, other.instanceId());
  // A landing in the balloon flight is the balloon's, and only while it carries the hero down.
  if (status == StatusGame::flyScene && typeCollider == TypeCollider::bottom) {
    if (checkFalling && mesAniRunNow == TypeAniRun::balloonDriver) LandBalloon(other);
    return;
  }
  // A flight carries the hero over everything it touches.
  if (InFlight()) return;
  HandleContact(typeCollider, barrier);
}

TypeCollider HeroController::ContactSide(const eng::Collision& collision, const BarrierInformation* barrier) const {
  if (collision.contacts.empty() || !myCollider) return TypeCollider::front;
  const eng::GameObject& other = *collision.gameObject;
  const glm::vec3 otherPoint = other.transform().position();
  const bool inLaneLeft = std::abs(otherPoint.x - oldPointBefore.x) < sameLane;
  const glm::vec3 p = collision.contacts.back();
  const glm::vec3 q = myCollider->transform().inverseTransformPoint(p);

  if (q.y < bottomThreshold(isDown)) {
    // Low on the body, yet well below the top of an obstacle that is not for running onto: its front.
    const float top = otherPoint.y + other.transform().localScale().y * 0.5f;
    if (barrier && barrier->typeBarrier != TypeBarrier::neverFall && p.y < top - belowTop) return TypeCollider::front;
    return TypeCollider::bottom;
  }
  if (q.x < -sideThreshold || q.x > sideThreshold) {
    // A lane change into something in the lane the hero came from meets it head-on.
    if (inLaneLeft) return TypeCollider::front;
    return q.x < 0.0f ? TypeCollider::left : TypeCollider::right;
  }
  // Head-on; but something already behind the hero is underfoot, and a ramp or roof in the lane is
  // run onto.
  if (otherPoint.z < Position().z) return TypeCollider::bottom;
  if (isBarrier(barrier, TypeBarrier::neverFall) && inLaneLeft) return TypeCollider::bottom;
  return TypeCollider::front;
}

TypeCollider HeroController::ObstacleRule(TypeCollider side, const BarrierInformation* barrier, int otherId) {
  if (barrier) {
    if (barrier->typeBarrier == TypeBarrier::slowSpeed) return TypeCollider::slower;
    if (barrier->typeBarrier == TypeBarrier::alwaysFall)
      side = TypeCollider::front;
    else if (side != TypeCollider::front && side != TypeCollider::bottom)
      return side;
    // A wall piece turns what would be a crash or a landing into a bump on its side.
    if (barrier->isWallLeft) return TypeCollider::left;
    if (barrier->isWallRight) return TypeCollider::right;
  }
  if (side == TypeCollider::bottom) checkEnterExitCol = otherId;
  return side;
}

void HeroController::HandleContact(TypeCollider side, const BarrierInformation* barrier) {
  switch (side) {
    case TypeCollider::bottom:
      // A landing, when the hero was coming down.
      if (!checkFalling) return;
      HandleOnTerrain();
      if (!isDown) SetReturnRunBasic(false);
      AutoControlLast();
      return;
    case TypeCollider::left:
    case TypeCollider::right:
      HandleSideContact(side, barrier);
      return;
    case TypeCollider::front:
      if (Modules::useSkis) {
        RebornSkis();
        return;
      }
      // Scenery without obstacle data never ends a run.
      if (!barrier) return;
      Modules::PlayAudioClipFree(Modules::audioColliderDie, false);
      ColliderWithBarrier(barrier->typeFalling);
      return;
    case TypeCollider::slower:
      ColliderObjectSlowSpeed();
      return;
    case TypeCollider::top:
      return;
  }
}

void HeroController::HandleSideContact(TypeCollider side, const BarrierInformation* barrier) {
  const bool left = side == TypeCollider::left;
  if (!doneBackHero) {
    // Bounced back into something on the way: a crash. What touches the side the hero is moving
    // away from is still what bumped it (the next piece of the same wall or train).
    const bool behind = left ? sightCheckBack > 0 : sightCheckBack < 0;
    if (behind) return;
    if (Modules::useSkis)
      RebornSkis();
    else
      ColliderWithBarrier(TypeFalling::backScene);
    return;
  }
  if (handleJumpSkisWall != 0) return;
  if (barrier && barrier->supportSkis && Modules::useSkis) {
    StartWallRide(left);
    return;
  }
  // A bump: the hero stumbles and is pushed back to the lane it came from.
  ColliderObjectSlowSpeed();
  GetCollWhenBack();
  if (doneBackHero) BackHero(1.0f);
  doneMoveLeftRight = true;
  stopMoveLeftRight = true;
}

void HeroController::StartWallRide(bool wallOnLeft) {
  JumpHero();
  handleJumpSkisWall = wallOnLeft ? 1 : 2;
  if (wallOnLeft)
    PlayAniKind(Modules::useMagnet ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallLeftSkis);
  else
    PlayAniKind(Modules::useMagnet ? TypeAniRun::wallRightSkisMagnet : TypeAniRun::wallRightSkis);
  // Sparks fly from the board on the wall's side.
  if (skisNow) skisNow->sendMessage("PlayParticle", wallOnLeft);
  doneMoveLeftRight = true;
  stopMoveLeftRight = true;
}

void HeroController::onCollisionExit(const eng::Collision& collision) {
  if (Modules::statusGame != StatusGame::play || !collision.gameObject) return;
  if (collision.gameObject->instanceId() != checkEnterExitCol) return;
  if (mesStartMove || mesStartJump || mesStartBack) return;
  SetRigibodyNormal();
  AddForceHero(7.0f);
  // Walked off an edge.
  if (!isDown && !CheckNearGround(5.5f)) {
    checkFalling = true;
    SetAniFalling();
    ResetCameraFollow();
  }
}

void HeroController::onTriggerEnter(eng::Collider& other) {
  if (Modules::statusGame != StatusGame::play) return;
  if (auto* item = other.gameObject().getComponent<ItemInformation>()) PickUpItem(*item);
}
