#include "runner/camera_controller.h"

#include <cmath>

#include "core/hub/modules.h"
#include "engine/anim/animator.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"
#include "engine/base/motion.h"
#include "runner/hero_controller.h"

namespace {

constexpr float checkAnimationEvery = 0.1f;

// The same angle as `angle`, taken within half a turn of `reference`, so that a spring on the
// angle values never swings the long way round when one side reads 359 and the other 1.
float nearestTurn(float angle, float reference) {
  return reference + std::remainder(angle - reference, 360.0f);
}

}  // namespace

void CameraController::awake() {
  // Taken when the camera wakes rather than when it starts: the page's reset, which may run
  // first, writes timeFollow from originTimeFollow.
  allowFollow = true;
  originTimeFollow = timeFollow;
}

void CameraController::onEnable() {
  cancelInvoke();
  invoke("CheckDoneAnimation", checkAnimationEvery);
}

void CameraController::onDisable() { cancelInvoke(); }

void CameraController::CallStart() {
  cancelInvoke();
  deltaPoint = glm::vec3(0.0f);
  deltaAngle = glm::vec3(0.0f);
  allowFollow = true;
  // Back in the menu nothing is followed until the next move to the run has arrived, and the
  // last run's spring speed does not kick the next one.
  mesStartFollow = false;
  velocityPoint = glm::vec3(0.0f);
  velocityRotate = glm::vec3(0.0f);
  ResetPointAngle();
  timeFollow = originTimeFollow;
  invoke("CheckDoneAnimation", checkAnimationEvery);
}

void CameraController::CheckDoneAnimation() {
  auto* animator = gameObject().getComponent<eng::Animator>();
  if (!animator || !animator->isInState("CameraMenuRun")) {
    invoke("CheckDoneAnimation", checkAnimationEvery);
    return;
  }
  objectFollow = Modules::mainCharacter;
  animator->setEnabled(false);
  deltaPoint = originDeltaPoint = originPoint;
  deltaAngle = originAngle;
  mesStartFollow = true;
}

void CameraController::SetPointAngle(const glm::vec3& newPoint, const glm::vec3& newAngle, float timeStay,
                                     float newTimeFollow) {
  timeFollow = newTimeFollow;
  allowFollow = false;
  transform().setLocalPosition(newPoint);
  transform().setLocalEulerAngles(newAngle);
  invoke("StartAllowFollow", timeStay);
}

void CameraController::ResetPointAngle() {
  transform().setLocalPosition(originPoint);
  transform().setLocalEulerAngles(originAngle);
}

bool CameraController::CeilingRuleApplies() const {
  // Flights and the balloon leave the camera its full height; so does the bonus road.
  if (Modules::useJumper || Modules::useRocket || Modules::useCable) return false;
  if (Modules::statusGame == StatusGame::flyScene) return false;
  // Nor over a hero hidden while the bonus road is laid.
  if (const auto* hero = objectFollow ? objectFollow->getComponent<HeroController>() : nullptr; hero && hero->hideMeshBonus)
    return false;
  // The hoverbike is refused exactly while something is overhead.
  return !Modules::allowUseHoverbike;
}

glm::vec3 CameraController::FollowTarget() const {
  const glm::vec3 followed = objectFollow->transform().position();
  float dy = deltaPoint.y;
  if (CeilingRuleApplies()) {
    const float ground = followed.y < heightBasic ? heightUnder : heightBasic;
    if (followed.y < ground + heightMaxAllow) dy = deltaPoint.y - (followed.y - ground) / numConver;
  }
  return followed + glm::vec3(deltaPoint.x, dy, deltaPoint.z);
}

void CameraController::lateUpdate() {
  // After the hero has moved this frame, so the camera never trails it by a frame.
  if (!mesStartFollow || !objectFollow || !allowFollow) return;
  const float dt = eng::Time::deltaTime();
  eng::Transform& me = transform();
  me.setPosition(eng::smoothDamp(me.position(), FollowTarget(), velocityPoint, timeFollow, dt));

  const glm::vec3 target = objectFollow->transform().eulerAngles() + deltaAngle;
  const glm::vec3 now = me.eulerAngles();
  const glm::vec3 current{nearestTurn(now.x, target.x), nearestTurn(now.y, target.y), nearestTurn(now.z, target.z)};
  me.setEulerAngles(eng::smoothDamp(current, target, velocityRotate, timeFollow, dt));
}

ENG_REGISTER(CameraController) {
  c.field("timeFollow", &CameraController::timeFollow)
      .field("originPoint", &CameraController::originPoint)
      .field("originAngle", &CameraController::originAngle)
      .field("heightBasic", &CameraController::heightBasic)
      .field("heightUnder", &CameraController::heightUnder)
      .field("numConver", &CameraController::numConver)
      .field("heightMaxAllow", &CameraController::heightMaxAllow)
      .field("mesStartFollow", &CameraController::mesStartFollow)
      .field("allowFollow", &CameraController::allowFollow)
      .method("CallStart", &CameraController::CallStart)
      .method("ResetTimeFollow", &CameraController::ResetTimeFollow)
      .method("ResetDeltaPoint", &CameraController::ResetDeltaPoint)
      .method("StartAllowFollow", &CameraController::StartAllowFollow)
      .method("ResetPointAngle", &CameraController::ResetPointAngle)
      .method("CheckDoneAnimation", &CameraController::CheckDoneAnimation);
}
