/*
 * Runs a tile through dip, spring back, wait and drop, as a chain of flags that update() works
 * through one at a time. A contact with the hero starts the chain, each finished phase raises the
 * flag of the next, and the wait is a delayed call to StartTrap. statusRun stays set from the
 * first step on, so a tile runs once until it is enabled again.
 */
#include "runner/bonus_road_down.h"

#include <algorithm>

#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

ENG_REGISTER(BonusRoadDown) {
  using B = BonusRoadDown;
  c.field("parentTran", &B::parentTran)
      .field("timeFall", &B::timeFall).atLeast(0).ascending()
      .field("timeDownStart", &B::timeDownStart)
      .field("timeDownEnd", &B::timeDownEnd)
      .field("timeDownTrap", &B::timeDownTrap)
      .field("speedDownStart", &B::speedDownStart)
      .field("speedDownEnd", &B::speedDownEnd)
      .field("speedDownTrap", &B::speedDownTrap)
      .field("statusRun", &B::statusRun)
      .field("runStart", &B::runStart)
      .field("runEnd", &B::runEnd)
      .field("runTrap", &B::runTrap)
      .field("startRunStart", &B::startRunStart)
      .field("startRunEnd", &B::startRunEnd)
      .field("startRunTrap", &B::startRunTrap)
      .field("percentPlay", &B::percentPlay).within(0, 100)
      .method("StartTrap", &B::StartTrap);
}

namespace {
// The layer may sit on the object touched or on the one that carries its rigid body, so either is
// accepted.
bool isHero(const eng::Collision& collision) {
  const int heroLayer = eng::layers::byName("Hero");
  if (collision.gameObject && collision.gameObject->layer() == heroLayer) return true;
  return collision.rigidBody && collision.rigidBody->gameObject().layer() == heroLayer;
}
}  // namespace

void BonusRoadDown::onEnable() {
  statusRun = false;
  // A drop still waiting from the last use would otherwise fire on the fresh tile.
  cancelInvoke("StartTrap");
  runStart = runEnd = runTrap = 0.0f;
  startRunStart = startRunEnd = startRunTrap = false;
}

void BonusRoadDown::onCollisionEnter(const eng::Collision& collision) {
  if (statusRun) return;
  // With percentPlay at 30, rolls 0 to 29 pass. A failed roll leaves statusRun false, so the next
  // contact rolls again.
  if (eng::random().range(0, 100) >= percentPlay || !isHero(collision)) return;
  runStart = 0.0f;
  statusRun = true;
  startRunStart = true;
}

void BonusRoadDown::StartTrap() {
  runTrap = 0.0f;
  startRunTrap = true;
}

bool BonusRoadDown::RunPhase(float& elapsed, float duration, float speed) {
  if (elapsed >= duration) return false;
  // The last frame of a phase moves only for the time it had left, so a dip and its spring back
  // cover their full distances whatever the frame length.
  const float step = std::min(eng::Time::deltaTime(), duration - elapsed);
  // With the default values the dip is 16 * 0.2 = 3.2 units and the spring back 8 * 0.4 = 3.2,
  // which returns the tile to its height.
  if (parentTran) parentTran->transform().translate({0.0f, speed * step, 0.0f});
  elapsed += step;
  return true;
}

void BonusRoadDown::update() {
  // The update that finds a phase finished moves nothing; it only hands over, and the next phase
  // starts moving an update later.
  if (startRunStart) {
    if (RunPhase(runStart, timeDownStart, -speedDownStart)) return;
    startRunStart = false;
    runEnd = 0.0f;
    startRunEnd = true;
  } else if (startRunEnd) {
    if (RunPhase(runEnd, timeDownEnd, speedDownEnd)) return;
    startRunEnd = false;
    // No flag is set during the wait, so the tile rests until StartTrap raises startRunTrap.
    invoke("StartTrap", eng::random().range(timeFall.x, timeFall.y));
  } else if (startRunTrap) {
    if (RunPhase(runTrap, timeDownTrap, -speedDownTrap)) return;
    startRunTrap = false;
  }
}
