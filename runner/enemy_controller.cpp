/*
 * Replays the hero's path late: fixedUpdate() queues the hero's position and state, and once the
 * queues hold timeDelayFollow entries the oldest becomes the target that update() eases towards.
 * The replay drives x and y, while z belongs to SetNearFarPoint() and the near/far move. ReStart()
 * has to run before a chase, since it empties the queues, finds the hero and takes the offset that
 * the replay subtracts. During play, update() starts a clip when the replayed state changes or the
 * last clip has ended.
 */
#include "runner/enemy_controller.h"

#include <algorithm>

#include "core/hub/modules.h"
#include "engine/base/motion.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"
#include "runner/hero_controller.h"

namespace {
// How quickly the chaser closes on the replayed path across the track, per second.
constexpr float followRate = 20.0f;
}  // namespace

void EnemyController::awake() {
  if (!aniEnemy || !aniIdleStart) return;
  CallAniNew(aniIdleStart, StatusHero::idle, true, 1.0f, 0.0f, -1.0f);
}

void EnemyController::ReStart(bool firstStart) {
  overGame = false;
  stepHero.clear();
  aniHero.clear();
  SetNearFarPoint(true);
  myHero = Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
  // Taken after SetNearFarPoint() has moved the chaser. With pointX 0.5 and the hero at x 2,
  // detalPoint.x is 1.5, so a recorded hero x of 5 later sends the chaser to 3.5.
  if (Modules::mainCharacter) detalPoint = Modules::mainCharacter->transform().position() - transform().position();
  // A first start leaves the idle clip running until update() starts another.
  if (!firstStart) CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::SetNearFarPoint(bool newPointX) {
  const bool near = Modules::distanceEnemy < 2;
  glm::vec3 position = transform().position();
  if (newPointX) position.x = pointX;
  if (Modules::mainCharacter) position.y = Modules::mainCharacter->transform().position().y;
  position.z = near ? pointZNear : pointZFar;
  transform().setPosition(position);
  // Without this, update() would ease back to the target from before the placement.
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

void EnemyController::CallAniNew(const eng::AnimationClip& aniClip, StatusHero typeAni, bool loopAni, float speedMore,
                                 float speedAdd, float maxSpeed) {
  if (!aniEnemy || !aniClip) return;
  mesRunAniNow = typeAni;
  // With numEditSpeed 0.75, speedMore 1 and speedAdd 0.5 the speed is 1.25, and a maxSpeed of 1.1
  // cuts it to 1.1; -1 means no cap.
  float speed = numEditSpeed * speedMore + speedAdd;
  if (maxSpeed != -1.0f) speed = std::min(speed, maxSpeed);
  eng::ClipPlayback* state = aniEnemy->state(aniClip);
  state->setSpeed(speed);
  state->setTime(0.0f);
  state->setLoop(loopAni);
  aniEnemy->play(aniClip);
}

float EnemyController::CallAniMenu(const eng::AnimationClip& aniClip, float speedAni) {
  // A speed of zero or less is refused because the length is divided by it; a 2 second clip at 0.5
  // returns 4.
  if (!aniEnemy || !aniClip || speedAni <= 0.0f) return 0.0f;
  eng::ClipPlayback* state = aniEnemy->state(aniClip);
  state->setSpeed(speedAni);
  aniEnemy->play(aniClip);
  return state->length() / speedAni;
}

bool EnemyController::Following() {
  if (eng::Time::timeScale() == 0.0f) return false;
  const StatusGame status = Modules::statusGame;
  // The over and stop states still count as following, which lets the end clip start and the last
  // steps be replayed.
  return status != StatusGame::menu && status != StatusGame::start && status != StatusGame::pause;
}

void EnemyController::fixedUpdate() {
  if (!Following() || !myHero) return;
  stepHero.push_back(myHero->transform().position());
  aniHero.push_back(myHero->statusHero);
  // With a delay of 10, the tenth entry lets the oldest through, which is nine steps old; it is
  // then removed, so the queues stay at nine between steps. A delay of 0 acts like 1, as the push
  // comes first.
  if (int(stepHero.size()) < timeDelayFollow) return;
  glm::vec3 p = stepHero.front() - detalPoint;
  // Once the run is over the chaser heads for the lane the hero was running in.
  if (Modules::statusGame == StatusGame::over) p.x = myHero->GetOldPoint().x;
  pointNewEnemy = {p.x, p.y, transform().position().z};
  mesRunAniNow = aniHero.front();
  stepHero.erase(stepHero.begin());
  aniHero.erase(aniHero.begin());
}

void EnemyController::update() {
  if (!Following()) return;
  const StatusGame status = Modules::statusGame;
  if ((status == StatusGame::over || status == StatusGame::stop) && myHero) PlayEndOfRun(myHero->statusHero);
  // A catch (distance 0) is placed by the hero's crash; the chaser does not move for it.
  if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
    // A distance of 0 is not stored, so 1, 0, 1 starts no move while 1, 0, 2 does.
    oldDistanceEnemy = Modules::distanceEnemy;
    MoveNearFarFollow();
  }
  // Goes before the position is read below, because the z read there is written back and would
  // undo this step.
  RunMoveNearFarFollow();
  const glm::vec3 here = transform().position();
  // At 0.02 s a frame t is 0.4, so 40% of the gap closes; from 0.05 s on, the cap keeps it from
  // overshooting.
  const float t = std::min(1.0f, followRate * eng::Time::deltaTime());
  transform().setPosition({here.x + (pointNewEnemy.x - here.x) * t, here.y + (pointNewEnemy.y - here.y) * t, here.z});
  if (mesRunAniNow != mesRunAniOld && status == StatusGame::play) {
    PlayAnimation();
    mesRunAniOld = mesRunAniNow;
  }
  ReturnRunBasic();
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
      // overGame stays false here, so a later fallA, fallB or fallC can still start its clip.
      return;
  }
  overGame = true;
}

void EnemyController::MoveNearFarFollow() {
  speedMove = float(speedMoveNearFar) * Modules::speedGame;
  if (Modules::distanceEnemy == 2) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoFar, false);
    pointFinalMove = pointZFar;
    sightCheckMove = -1;
  } else if (Modules::distanceEnemy == 1) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioPoNear, false);
    pointFinalMove = pointZNear;
    sightCheckMove = 1;
    // Coming closer, it is in sight at once.
    ShowMesh();
  }
  mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow() {
  if (!mesMoveNearFar) return;
  const glm::vec3 here = transform().position();
  const glm::vec3 next = eng::moveTowards(here, {here.x, here.y, pointFinalMove}, speedMove * eng::Time::deltaTime());
  transform().setPosition(next);
  // Positive while there is still way to go: heading back to -10 from -6 gives -4 times -1, which
  // is 4.
  if ((pointFinalMove - next.z) * float(sightCheckMove) > 0.0f) return;
  mesMoveNearFar = false;
  // Falling back, it goes out of sight only once it is far behind.
  if (sightCheckMove < 0) HideMesh();
}

void EnemyController::PlayAnimation() {
  switch (mesRunAniNow) {
    case StatusHero::fall:
      CallAniNew(aniFall, StatusHero::fall, false, 1.0f, 0.0f, -1.0f);
      break;
    case StatusHero::jump:
      CallAniNew(aniJump, StatusHero::jump, false, 1.0f, 0.0f, -1.0f);
      break;
    case StatusHero::run:
      CallAniNew(aniRun, StatusHero::run, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
      break;
    default:
      break;
  }
}

void EnemyController::ReturnRunBasic() {
  if (Modules::statusGame == StatusGame::over || !aniEnemy) return;
  // After a finished fall clip nothing new starts until the replayed state changes.
  if (!aniEnemy->isPlaying() && mesRunAniNow != StatusHero::fall) PlayAnimation();
}

ENG_REGISTER(EnemyController) {
  using E = EnemyController;
  c.field("aniEnemy", &E::aniEnemy)
      .field("aniRun", &E::aniRun)
      .field("aniJump", &E::aniJump)
      .field("aniFall", &E::aniFall)
      .field("aniStan", &E::aniStan)
      .field("aniAttack", &E::aniAttack)
      .field("aniIdleStart", &E::aniIdleStart)
      .field("numEditSpeed", &E::numEditSpeed)
      .field("timeDelayFollow", &E::timeDelayFollow).atLeast(0)
      .field("playAudio", &E::playAudio)
      .field("speedMoveNearFar", &E::speedMoveNearFar)
      .field("pointZNear", &E::pointZNear)
      .field("pointZFar", &E::pointZFar)
      .field("pointX", &E::pointX)
      .field("mesRunAniNow", &E::mesRunAniNow)
      .field("mesRunAniOld", &E::mesRunAniOld)
      .field("oldDistanceEnemy", &E::oldDistanceEnemy)
      .field("mesMoveNearFar", &E::mesMoveNearFar)
      .field("overGame", &E::overGame)
      .method("ShowMesh", &E::ShowMesh)
      .method("HideMesh", &E::HideMesh)
      .method("ReStart", &E::ReStart)
      .method("SetNearFarPoint", &E::SetNearFarPoint);
}
