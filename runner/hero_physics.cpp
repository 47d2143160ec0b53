// The small physics routines every hero move shares: pushes towards the ground, gravity on and off,
// the ground test under the hero and the landing.
#include <cmath>
#include <limits>

#include "core/hub/modules.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "runner/hero_controller.h"

eng::RigidBody* HeroController::Body() const { return body_.get(); }

glm::vec3 HeroController::Position() const { return transform().position(); }

void HeroController::SetPosition(const glm::vec3& p) { transform().setPosition(p); }

bool HeroController::InFlight() const { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

void HeroController::AddForceHero(float value) {
  RemoveForceHero(false);
  if (eng::RigidBody* body = Body()) {
    body->addForce({0.0f, -value * Modules::speedGame * numSpeedAct, 0.0f}, eng::ForceMode::velocityChange);
    body->wakeUp();
  }
}

void HeroController::RemoveForceHero(bool sleep) {
  eng::RigidBody* body = Body();
  if (!body) return;
  body->setVelocity(glm::vec3(0.0f));
  body->setAngularVelocity(glm::vec3(0.0f));
  if (sleep) body->sleep();
}

void HeroController::SetRigibodyNormal() {
  if (eng::RigidBody* body = Body()) {
    body->isKinematic = false;
    body->useGravity = true;
    body->interpolate = true;
  }
}

void HeroController::RemoveSpeedSlow() {
  // Only undoes a stumble's slow-down; a flight's extra speed stays.
  if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

bool HeroController::CheckNearGround(float heightCheck) const {
  if (!pointCheckRay) return true;
  const glm::vec3 origin = pointCheckRay->transform().position();
  // The hero's own parts (a board, a carried item) are never its ground.
  const unsigned notHero = ~eng::layers::maskOf({"Hero"});
  eng::RaycastHit hit;
  if (!eng::Physics::raycast(origin, {0.0f, -1.0f, 0.0f}, hit, std::numeric_limits<float>::infinity(), notHero))
    return true;
  return std::abs(hit.point.y - origin.y) <= heightCheck;
}

namespace {

// Terrain is ground unless it is an obstacle that can be knocked away; an obstacle that never is
// counts too. Obstacles are read by their registered field, so the ground search needs nothing else
// of the obstacle code.
bool IsGround(eng::GameObject& object) {
  const eng::Behaviour* barrier = object.getComponent("BarrierInformation");
  if (!barrier) return object.layer() == eng::layers::byName("Terrain");
  const eng::FieldInfo* neverDestroy = barrier->classInfo().findField("neverDestroy");
  return neverDestroy && neverDestroy->dump(*barrier) == true;
}

}  // namespace

float HeroController::GetGroundNear() const {
  if (!pointCheckRay) return 0.0f;
  const unsigned notHero = ~eng::layers::maskOf({"Hero"});
  glm::vec3 origin{0.0f, pointCheckRay->transform().position().y, 0.0f};
  for (int ray = 0; ray < 6; ++ray) {
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(origin, {0.0f, -1.0f, 0.0f}, hit, std::numeric_limits<float>::infinity(), notHero))
      return 0.0f;
    if (eng::GameObject* object = hit.gameObject(); object && IsGround(*object)) return hit.point.y;
    origin.y = hit.point.y - 0.1f;
  }
  return 0.0f;
}

void HeroController::HandleOnTerrain() {
  oldPointBefore = {LaneX(numberLaneOld), Position().y, 0.0f};
  mesStartJump = false;
  doneJumpHero = true;
  checkFalling = false;
  ResetCameraFollow();
  statusHero = StatusHero::run;
}

void HeroController::ResetStatus() {
  mesStartMove = mesStartJump = mesStartBack = false;
  doneMoveLeftRight = doneJumpHero = doneBackHero = true;
}
