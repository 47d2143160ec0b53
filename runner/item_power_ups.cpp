// Power-ups ending, the power-ups that exclude each other, and the small effects around them: the
// flight boost, the snap to an item's lane, the multiplier's display and the ceiling check that
// locks the head start.
#include <cmath>
#include <limits>

#include "core/hub/modules.h"
#include "core/hud/panel_show_use_item.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "runner/hero_controller.h"

namespace {

eng::GameObject* hero() { return Modules::mainCharacter.get(); }

void removeModel(const char* name) { Modules::RemoveModelUseItem(hero(), name); }

}  // namespace

void HeroController::RemovePowerItem() {
  Modules::usePower = false;
  removeModel("ShoeLeft");
  removeModel("ShoeRight");
}

// Callers that follow up with another animation pass false, so only the flag and the model change.
void HeroController::RemoveMagnetItem(bool setAni) {
  Modules::useMagnet = false;
  removeModel("Magnet");
  if (setAni) SetAniRemoveMagnet();
}

// Takes back exactly what the pick-up added: a multiplier of 3 went to 6 with numberXpoint at 3,
// and returns to 3. A step of 1 bought meanwhile survives, 7 becoming 4. The early return keeps a
// second call from subtracting twice.
void HeroController::RemoveXPointItem() {
  if (!Modules::useXPoint) return;
  Modules::xPointPlayer -= Modules::numberXpoint;
  UpdateXPoint();
  Modules::useXPoint = false;
}

void HeroController::RemoveRocketItem(bool setAni) {
  Modules::useRocket = false;
  removeModel("Rocket");
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

// Unlike the jet pack and hoverbike, the trampoline has no model to take off.
void HeroController::RemoveJumperItem(bool setAni) {
  Modules::useJumper = false;
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
  Modules::useCable = false;
  removeModel("Cable");
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}

bool HeroController::RemoveProgress(TypeItems codeItem) { return PanelShowUseItem::CloseAll(codeItem); }

void HeroController::ResetItemUse() {
  for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"}) removeModel(name);
  if (Modules::useXPoint) {
    Modules::xPointPlayer -= Modules::numberXpoint;
    UpdateXPoint();
  }
}

// Clears the way for the given flight, without starting it: the other flights lose their flag and
// model, and no removal animation is asked for here.
void HeroController::EndFlightsFor(TypeItems flight) {
  // A new flight takes over from the one under way; the board waits hidden until the hero runs again.
  if (flight != TypeItems::hoverbike) RemoveProgress(TypeItems::hoverbike);
  if (flight != TypeItems::jetpack) RemoveProgress(TypeItems::jetpack);
  skisHide = Modules::HideModelUseItem(hero(), "Skis");
  // The full removals also reset the boost and the collider width, so the trampoline's own boost
  // has to be applied after this. useJumper is left alone on this path.
  if (flight == TypeItems::trampoline) {
    if (Modules::useCable) RemoveCableItem(false);
    if (Modules::useRocket) RemoveRocketItem(false);
    return;
  }
  // Only flag and model go here, not the boost: the new flight's CreateEffectItemFly() overwrites
  // it.
  if (flight == TypeItems::jetpack && Modules::useCable) {
    Modules::useCable = false;
    removeModel("Cable");
  }
  if (flight == TypeItems::hoverbike && Modules::useRocket) {
    Modules::useRocket = false;
    removeModel("Rocket");
  }
  Modules::useJumper = false;
}

void HeroController::CreateEffectItemFly(float speedMore) {
  // The argument scales the flight boost: with speedAddUseRocket at 4, a trampoline's 0.75 gives 3
  // and a jet pack's 1.0 gives 4.
  Modules::speedAddMoreUse = Modules::speedAddUseRocket * speedMore;
  if (Modules::parSpeedFly) Modules::parSpeedFly->play(true);
  if (myCollider) {
    glm::vec3 scale = myCollider->transform().localScale();
    // Computed from the original width, not the current one, so two flights in a row still give
    // double width rather than four times. RemoveEffectItemFly() restores the same original.
    scale.x = originScaleX * 2.0f;
    myCollider->transform().setLocalScale(scale);
  }
}

void HeroController::RemoveEffectItemFly() {
  Modules::speedAddMoreUse = 1.0f;
  if (Modules::parSpeedFly) Modules::parSpeedFly->stop(true);
  if (myCollider) {
    glm::vec3 scale = myCollider->transform().localScale();
    scale.x = originScaleX;
    myCollider->transform().setLocalScale(scale);
  }
}

void HeroController::SetLaneFollowItem(float pointItems) {
  const long rounded = std::lround(pointItems);
  // Any rounded position beyond 1 on either side is an outer lane: 2.4 rounds to 2 and gives lane
  // 1, 1.4 rounds to 1 and gives the middle lane 0, and -2.4 gives -1.
  const int lane = rounded < -1 ? -1 : (rounded > 1 ? 1 : 0);
  // Old and new lane are set together, so they describe no lane change still under way.
  numberLaneOld = numberLaneNew = lane;
  glm::vec3 at = Position();
  at.x = LaneX(lane);
  at.z = 0.0f;
  SetPosition(at);
  // The remembered point moves with the hero, so the snap does not show up as a distance travelled
  // from it.
  oldPointBefore = at;
}

void HeroController::UpdateXPoint() {
  if (Modules::textXPointPlay) Modules::textXPointPlay->setText("x" + std::to_string(Modules::xPointPlayer));
}

// Looks straight up from pointCheckRay and allows the hoverbike only under open sky. It leaves the
// setting alone outside normal play, in the tutorial and on the bonus road, which switches the
// hoverbike off itself.
void HeroController::CheckCeintBlock() {
  if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus || !pointCheckRay)
    return;
  eng::RaycastHit hit;
  // The hero's own body is no ceiling.
  const unsigned mask = ~eng::layers::maskOf({"Hero"});
  if (!eng::Physics::raycast(pointCheckRay->transform().position(), {0.0f, 1.0f, 0.0f}, hit,
                             std::numeric_limits<float>::infinity(), mask)) {
    // A hit on layer 0 takes neither branch, so the last setting stands.
    Modules::SetAllowHoverbike(true);
  } else if (const eng::GameObject* above = hit.gameObject(); above && above->layer() != 0) {
    Modules::SetAllowHoverbike(false);
  }
}
