/*
 * Arms one obstacle, moves it along z and hides it once it has been passed. CallStart decides
 * whether it appears and sets startNow; fixedUpdate does nothing until that flag is set and the
 * game is in play. Each arming allows one decision on horn and lights, tracked by statusPlay.
 */
#include "runner/barrier_controller.h"

#include <cmath>

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/random.h"
#include "runner/arming_rule.h"

ENG_REGISTER(BarrierController) {
  using B = BarrierController;
  c.field("lengthBarrier", &B::lengthBarrier).within(0, eng::kMaxWorldDistance)
      .field("percentShow", &B::percentShow).within(0, 100)
      .field("speedMove", &B::speedMove)
      .field("objectOther", &B::objectOther)
      .field("farMoreHide", &B::farMoreHide)
      .field("listLights", &B::listLights)
      .field("audioHorn", &B::audioHorn)
      .field("percentPlay", &B::percentPlay).within(0, 100)
      .field("distancePlay", &B::distancePlay)
      .field("statusPlay", &B::statusPlay)
      .field("startNow", &B::startNow)
      .method("CallStart", &B::CallStart)
      .method("ResetBarrier", &B::ResetBarrier);
}

namespace {
// Short obstacles are not placed under a jet pack or hoverbike flight.
constexpr float shortestUnderFlight = 3.0f;
// Horn and lights play only for a hero this close: in the obstacle's lane, not high above it.
constexpr float hornReachX = 5.0f;
constexpr float hornReachY = 7.0f;

int percentRoll() { return eng::random().range(0, 100); }
}  // namespace

// Takes the position as the middle of the length: at z 50 with length 10 the near end is 45.
float BarrierController::NearEnd() const { return transform().position().z - lengthBarrier * 0.5f; }

void BarrierController::Hide() {
  startNow = false;
  gameObject().setActive(false);
}

void BarrierController::CallStart() {
  // These refusals come before the roll and show no alternative; only a failed roll does. A length
  // of exactly 3 still counts as short.
  if (Modules::gameGuide == "YES" || !arming_rule::StateArmsAt(NearEnd()) ||
      ((Modules::useRocket || Modules::useCable) && lengthBarrier <= shortestUnderFlight)) {
    Hide();
    return;
  }
  // The comparison is strict, so a percentShow of 0 never shows the obstacle: even a roll of 0
  // fails.
  if (percentRoll() < percentShow) {
    gameObject().setActive(true);
    // Clears what an earlier arming left behind, so that lights start off and the horn can be
    // decided again.
    if (listLights) listLights->setActive(false);
    statusPlay = false;
    startNow = true;
    return;
  }
  arming_rule::ArmAlternative(objectOther.get());
  Hide();
}

// Unlike Hide, this leaves the object visible; it only stops the work in fixedUpdate.
void BarrierController::ResetBarrier() { startNow = false; }

void BarrierController::fixedUpdate() {
  if (!startNow || Modules::statusGame != StatusGame::play) return;
  const float nearEnd = NearEnd();
  if (nearEnd <= Modules::rangeRunObj && speedMove != 0.0f) {
    glm::vec3 position = transform().position();
    position.z += speedMove * Modules::speedGame;
    transform().setPosition(position);
  }
  // True once the far end is behind -rangeHireBack - farMoreHide. With length 10, rangeHireBack 20
  // and farMoreHide 0, the near end must reach -30, which puts the far end at -20. `nearEnd` was
  // taken before this step's move, while the horn test below reads the new position.
  if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
    Hide();
    return;
  }
  if (!statusPlay && transform().position().z <= distancePlay) DecideHornAndLights();
}

void BarrierController::DecideHornAndLights() {
  // Set before any test, so the decision falls once per arming: a hero out of reach at this moment
  // gets no horn even after moving into the lane.
  statusPlay = true;
  eng::GameObject* hero = Modules::mainCharacter.get();
  if (!hero) return;
  const glm::vec3 heroAt = hero->transform().position();
  const glm::vec3 at = transform().position();
  if (std::abs(heroAt.y - at.y) >= hornReachY || std::abs(heroAt.x - at.x) >= hornReachX) return;
  if (percentRoll() >= percentPlay) return;
  Modules::PlayAudioClipFree(audioHorn, false);
  if (listLights) listLights->setActive(true);
}
