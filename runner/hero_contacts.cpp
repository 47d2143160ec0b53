// What the hero's collision body meets: which side a contact comes from, landings on what it
// comes down on, and walking off the edge of what it stood on.
#include <algorithm>
#include <cmath>

#include "core/modules.h"
#include "engine/physics/collision.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runner/hero_controller.h"

namespace {
// The threshold below the body's centre, in its own unit box, under which a contact is from below.
float bottomThreshold(bool rolling) { return rolling ? -0.1f : -0.4f; }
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

  const glm::vec3 otherPoint = other.transform().position();
  typeCollider = TypeCollider::front;
  if (!collision.contacts.empty() && myCollider) {
    const glm::vec3 q = myCollider->transform().inverseTransformPoint(collision.contacts.back());
    const bool inLaneLeft = std::abs(otherPoint.x - oldPointBefore.x) < 1.5f;
    if (q.y < bottomThreshold(isDown))
      typeCollider = TypeCollider::bottom;
    else if (q.x < -0.05f || q.x > 0.05f)
      // Something in the lane the hero came from was changed into head-on.
      typeCollider = inLaneLeft ? TypeCollider::front : (q.x < 0.0f ? TypeCollider::left : TypeCollider::right);
    else if (otherPoint.z < Position().z)
      typeCollider = TypeCollider::bottom;
  }
  if (typeCollider == TypeCollider::bottom) checkEnterExitCol = other.instanceId();
  if (InFlight()) return;

  // Side and head-on contacts (bumps, stumbles, crashes) are handled by the obstacles' rules.
  if (typeCollider == TypeCollider::bottom && checkFalling && status != StatusGame::flyScene) {
    HandleOnTerrain();
    if (!isDown) SetReturnRunBasic(false);
    AutoControlLast();
  }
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

void HeroController::UpdateFarEnemy() {
  Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2);
}
