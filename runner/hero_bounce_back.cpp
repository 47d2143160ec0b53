// The bounce-back: after a bump (or a crash) the hero is pushed back in a straight line to the lane
// it came from, with gravity off, and crashes if the push carries it into an obstacle.
#include "core/hub/modules.h"
#include "engine/base/motion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "runner/hero_controller.h"

namespace {
// How far around the hero obstacles are gathered when a bounce-back begins.
constexpr float gatherRadius = 15.0f;
}  // namespace

void HeroController::BackHero(float timeMore) {
  RemoveForceHero(true);
  speedBack = numSpeedAct * speedMoveBack * timeMore;
  numberLaneNew = numberLaneOld;
  sightCheckBack = Position().x > oldPointBefore.x ? -1 : 1;
  doneBackHero = false;
  if (eng::RigidBody* body = Body()) {
    body->isKinematic = false;
    body->useGravity = false;
    body->interpolate = true;
  }
  // A lane change in progress stops where it is.
  mesStartMove = false;
  mesStartBack = true;
}

void HeroController::HandleBackHero(float timeMore) {
  if (!doneBackHero) return;
  BackHero(timeMore);
  doneMoveLeftRight = true;
  stopMoveLeftRight = true;
}

void HeroController::GetCollWhenBack() {
  std::vector<eng::Collider*> found;
  eng::Physics::overlapSphere(Position(), gatherRadius, found, eng::layers::maskOf({"Obstacle"}));
  listCollCheck.assign(found.begin(), found.end());
}

void HeroController::RunBackHero() {
  if (Modules::statusGame == StatusGame::flyScene) mesStartBack = false;
  if (!mesStartBack) return;
  const glm::vec3 here = Position();
  for (const eng::Ref<eng::Collider>& ref : listCollCheck) {
    const eng::Collider* collider = ref.get();
    if (!collider || !collider->isActiveAndEnabled()) continue;
    // What the hero stands on holds its feet on its surface; that is not being pushed into it.
    if (collider->gameObject().instanceId() == checkEnterExitCol) continue;
    if (!collider->bounds().contains(here)) continue;
    if (Modules::useSkis) {
      RebornSkis();
    } else {
      ColliderWithBarrier(TypeFalling::backScene);
      mesStartBack = false;
    }
    break;
  }
  const glm::vec3 target{oldPointBefore.x, here.y, 0.0f};
  const glm::vec3 next = eng::moveTowards(here, target, speedBack * eng::Time::deltaTime());
  SetPosition(next);
  if ((target.x - next.x) * float(sightCheckBack) <= 0.0f) SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
  RemoveSpeedSlow();
  handleJumpSkisWall = 0;
  mesStartBack = false;
  doneBackHero = true;
  const StatusGame status = Modules::statusGame;
  if (status == StatusGame::flyScene || status == StatusGame::bonusEffect || InFlight()) return;
  SetPosition({oldPointBefore.x, Position().y, 0.0f});
  SetRigibodyNormal();
  // Back in the lane, the hero looks over a shoulder at what it hit.
  if (status == StatusGame::play && typeAniRun == TypeAniRun::runNormal)
    PlayAniKind(eng::random().range(0, 2) == 0 ? TypeAniRun::seeSideRight : TypeAniRun::seeSideLeft);
  AddForceHero(7.0f);
}
