#include "runner/enemy_controller.h"

#include <algorithm>

#include "core/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"
#include "runner/hero_controller.h"

void EnemyController::awake() {
  if (!aniEnemy || !aniIdleStart) return;
  CallAniNew(aniIdleStart, StatusHero::idle, true, 1.0f, 0.0f, -1.0f);
}

void EnemyController::ReStart(bool firstStart) {
  overGame = false;
  SetNearFarPoint(true);
  myHero = Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
  if (Modules::mainCharacter)
    detalPoint = Modules::mainCharacter->transform().position() - transform().position();
  if (!firstStart) CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
  const bool near = Modules::distanceEnemy < 2;
  glm::vec3 position = transform().position();
  if (newPointX) position.x = pointX;
  if (Modules::mainCharacter) position.y = Modules::mainCharacter->transform().position().y;
  position.z = near ? pointZNear : pointZFar;
  transform().setPosition(position);
  pointNewEnemy = position;
  if (near)
    ShowMesh();
  else
    HideMesh();
}

void EnemyController::ShowMesh() {
  if (Modules::useBonus) return;
  eng::GameObject& me = gameObject();
  for (int i = 0; i < me.childCount(); ++i) me.child(i)->setActive(true);
}

void EnemyController::HideMesh() {
  eng::GameObject& me = gameObject();
  for (int i = 0; i < me.childCount(); ++i) me.child(i)->setActive(false);
}

void EnemyController::CallAniNew(const eng::AnimationClip& aniClip, StatusHero typeAni, bool loopAni,
                                 float speedMore, float speedAdd, float maxSpeed) {
  if (!aniEnemy || !aniClip) return;
  mesRunAniNow = typeAni;
  float speed = numEditSpeed * speedMore + speedAdd;
  if (maxSpeed != -1.0f) speed = std::min(speed, maxSpeed);
  eng::ClipPlayback* state = aniEnemy->state(aniClip);
  state->setSpeed(speed);
  state->setTime(0.0f);
  state->setLoop(loopAni);
  aniEnemy->play(aniClip);
}

float EnemyController::CallAniMenu(const eng::AnimationClip& aniClip, float speedAni) {
  if (!aniEnemy || !aniClip || speedAni <= 0.0f) return 0.0f;
  eng::ClipPlayback* state = aniEnemy->state(aniClip);
  state->setSpeed(speedAni);
  aniEnemy->play(aniClip);
  return state->length() / speedAni;
}

void EnemyController::update() {
  if (eng::Time::timeScale() == 0.0f) return;
  const StatusGame status = Modules::statusGame;
  if ((status == StatusGame::over || status == StatusGame::stop) && myHero) PlayEndOfRun(myHero->statusHero);
}

void EnemyController::PlayEndOfRun(StatusHero heroState) {
  if (overGame) return;
  switch (heroState) {
    case StatusHero::fallC:
      CallAniNew(aniAttack, StatusHero::fallC, false, 1.0f, 0.0f, -1.0f);
      break;
    case StatusHero::fallA:
    case StatusHero::fallB:
      CallAniNew(aniStan, heroState, false, 1.0f, 0.0f, -1.0f);
      break;
    default:
      return;
  }
  overGame = true;
}

ENG_REGISTER(EnemyController) {
  c.field("aniEnemy", &EnemyController::aniEnemy)
      .field("aniRun", &EnemyController::aniRun)
      .field("aniJump", &EnemyController::aniJump)
      .field("aniFall", &EnemyController::aniFall)
      .field("aniStan", &EnemyController::aniStan)
      .field("aniAttack", &EnemyController::aniAttack)
      .field("aniIdleStart", &EnemyController::aniIdleStart)
      .field("numEditSpeed", &EnemyController::numEditSpeed)
      .field("playAudio", &EnemyController::playAudio)
      .field("pointZNear", &EnemyController::pointZNear)
      .field("pointZFar", &EnemyController::pointZFar)
      .field("pointX", &EnemyController::pointX)
      .field("mesRunAniNow", &EnemyController::mesRunAniNow)
      .method("ShowMesh", &EnemyController::ShowMesh)
      .method("HideMesh", &EnemyController::HideMesh)
      .method("ReStart", &EnemyController::ReStart)
      .method("SetNearFarPoint", &EnemyController::SetNearFarPoint);
}
