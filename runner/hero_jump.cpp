// Jumps: the swipe, the take-off (a normal jump, the sneakers' higher one, or a flight), the rise
// that slows down, the hang at the top and the start of the fall.
#include <algorithm>
#include <limits>

#include "core/hub/modules.h"
#include "core/hud/panel_show_use_item.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"
#include "localisation/all_languages.h"
#include "runner/hero_controller.h"
#include "engine/base/motion.h"

void HeroController::MoveUp(bool checkMoreMove) {
  if (Modules::statusGame != StatusGame::play) return;
  if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
    if (checkMoreMove) addMoreMove = 3;
    return;
  }
  AllLanguages::EnsureBuilt();
  AdvanceGuide(2, AllLanguages::playSwipeDown, 90.0f);
  Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
  JumpHero();
  // Each family with a jump of its own has the plain jump, then the sneakers' one.
  if (typeAniRun >= TypeAniRun::runNormal && typeAniRun <= TypeAniRun::runSkisMagnet) {
    const int family = int(typeAniRun) - int(TypeAniRun::runNormal);
    PlayAniKind(TypeAniRun(int(TypeAniRun::jumpNormal) + 2 * family + (Modules::usePower ? 1 : 0)));
  }
  statusHero = StatusHero::jump;
}

void HeroController::JumpHero() {
  RemoveForceHero(true);
  ResetDown(false, false);
  checkFalling = false;
  const float y = Position().y;
  if (!mesStartMove && !mesStartJump && !mesStartBack) oldPointBefore = {LaneX(numberLaneOld), y, 0.0f};

  eng::RigidBody* body = Body();
  bool kinematic = false;
  speedJump = numSpeedAct * speedJumpNormal;
  countTimeFallNormal = 0.0f;
  timeLerpJump = 1.0f;
  maxHeightJump = y + jumpNormalHeight;

  const auto flight = [&](float speedFactor, float lerp, float height) {
    speedJump = numSpeedAct * speedFactor;
    kinematic = true;
    timeLerpJump = lerp;
    maxHeightJump = height;
  };
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
    flight(speedJumpBonus, 0.02f, jumpBonusHeight);
    Modules::startBonusRoad = false;
    if (eng::GameObject* panel = Modules::panelBGEffectBonus.get()) {
      panel->setActive(true);
      if (auto* animator = panel->getComponent<eng::Animator>()) animator->setTrigger("TriOpen");
    }
  } else if (Modules::useJumper) {
    flight(speedJumpJumper, 0.03f, jumpJumperHeight);
    countTimeFallJumper = 0.0f;
    Modules::PlayAudioClipFree(Modules::audioTrapoline, false);
  } else if (Modules::useRocket) {
    flight(speedJumpRocket, 0.02f, jumpRocketHeight);
    Modules::PlayAudioClipFree(Modules::audioRocket, false);
  } else if (Modules::useCable) {
    flight(speedJumpCable, 0.02f, jumpCableHeight);
    Modules::PlayAudioClipFree(Modules::audioCable, false);
  } else if (Modules::usePower) {
    // The sneakers' higher jump only where no ceiling stops it.
    const float powerTop = y + jumpPowerHeight;
    eng::RaycastHit hit;
    const bool ceiling = pointCheckRay &&
                         eng::Physics::raycast(pointCheckRay->transform().position(), {0.0f, 1.0f, 0.0f}, hit,
                                               std::numeric_limits<float>::infinity(),
                                               ~eng::layers::maskOf({"Hero"})) &&
                         hit.point.y <= powerTop + 3.6f;
    if (!ceiling) {
      speedJump = numSpeedAct * speedJumpPower;
      maxHeightJump = powerTop;
    }
    countTimeFallPower = 0.0f;
  }
  if (body) {
    body->isKinematic = kinematic;
    body->useGravity = false;
    body->interpolate = false;
  }
  doneJumpHero = false;
  timeBeginJump = 1.0f;
  addMoreMove = 0;
  mesStartJump = true;
  // Flights keep the camera close behind the hero as it climbs.
  SetCameraFollow(InFlight() ? timeLerpJump * Position().y : timeLerpJump);
}

void HeroController::RunJumpHero() {
  if (Modules::statusGame == StatusGame::flyScene) mesStartJump = false;
  if (!mesStartJump) return;
  // Grows per frame, so the rise slows down over its first 50 frames.
  timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
  const glm::vec3 here = Position();
  const glm::vec3 next = eng::moveTowards(here, {here.x, maxHeightJump, 0.0f}, speedJump / timeBeginJump * eng::Time::deltaTime());
  SetPosition(next);
  if (maxHeightJump - next.y <= 0.0f) {
    SetFallJumpHero();
    return;
  }
  const bool climbing = (Modules::useJumper && next.y < jumpJumperHeight) ||
                        (Modules::useRocket && next.y < jumpRocketHeight) ||
                        (Modules::useCable && next.y < jumpCableHeight);
  if (!climbing) return;
  SetCameraFollow(timeLerpJump * next.y);
  LowerCameraPitch();
}

void HeroController::SetFallJumpHero() {
  // The top of a wall ride: the board leaves the wall, back to the lane it came from.
  if (handleJumpSkisWall != 0) {
    handleJumpSkisWall = 0;
    GetCollWhenBack();
    HandleBackHero(0.5f);
    return;
  }
  RemoveSpeedSlow();
  // A jet pack or hoverbike holds the hero at the top for as long as its panel is shown.
  if (PanelShowUseItem::Shown(TypeItems::jetpack) || PanelShowUseItem::Shown(TypeItems::hoverbike)) return;
  if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
    HoldAboveBonusRoad();
    return;
  }
  // Hang at the top: the trampoline's or the sneakers' extra time first, then every jump's own.
  const float dt = eng::Time::deltaTime();
  if (Modules::useJumper) {
    if (countTimeFallJumper < timeFallJumper) {
      countTimeFallJumper += dt;
      return;
    }
  } else if (Modules::usePower && countTimeFallPower < timeFallPower) {
    countTimeFallPower += dt;
    return;
  }
  if (countTimeFallNormal < timeFallNormal) {
    countTimeFallNormal += dt;
    return;
  }
  mesStartJump = false;
  checkFalling = true;
  SetRigibodyNormal();
  oldPointBefore = {LaneX(numberLaneOld), Position().y, 0.0f};
  AddForceHero(7.0f);
  if (!InFlight()) return;
  if (Modules::useJumper)
    RemoveJumperItem(true);
  else if (Modules::useRocket)
    RemoveRocketItem(true);
  else
    RemoveCableItem(true);
  ResetCameraFollow();
}
