/*
 * Arms one track item for a pass of its chunk, then spins it, reveals it and retires it as it goes
 * by. CallStart() decides once whether the item appears; a refused item is switched off and stays
 * idle until the next call. Under startNow, fixedUpdate() does the rest, and checkShowItems marks
 * a coin or raised item whose child objects are still off. Those come on only when the item is
 * ahead of the hero, in range, and the flight flags in Modules suit its height.
 */
#include "runner/item_information.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "runner/arming_rule.h"
#include "runner/high_items_controller.h"
#include "runner/move_to_magnet.h"

ENG_REGISTER(ItemInformation) {
  using I = ItemInformation;
  c.field("typeItem", &I::typeItem)
      .field("percentShow", &I::percentShow).within(0, 100)
      .field("objectOther", &I::objectOther)
      .field("pointFllow", &I::pointFllow)
      .field("meshShow", &I::meshShow)
      .field("speedRotate", &I::speedRotate)
      .field("heightItem", &I::heightItem)
      .field("valueText", &I::valueText)
      .field("indexText", &I::indexText)
      .field("checkShowItems", &I::checkShowItems)
      .field("startNow", &I::startNow)
      .method("CallStart", &I::CallStart)
      .method("ResetItem", &I::ResetItem)
      .method("UpdateShowItems", &I::UpdateShowItems);
}

namespace {
bool rocketOrCableFlies() { return Modules::useRocket || Modules::useCable; }
bool anyFlight() { return Modules::useJumper || rocketOrCableFlies(); }
}  // namespace

void ItemInformation::Hide() {
  startNow = false;
  gameObject().setActive(false);
}

// Must run on each placement, since Hide() leaves the item inactive and nothing else here sets
// startNow again.
void ItemInformation::CallStart() {
  eng::GameObject& item = gameObject();
  const float z = item.transform().position().z;
  // The tutorial's stretch is bare; ground items are out of reach under a jet pack or hoverbike;
  // tokens and letters show only while a mission or challenge asks for them.
  if (Modules::gameGuide == "YES" || !arming_rule::StateArmsAt(z) || (rocketOrCableFlies() && !heightItem) ||
      (typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) ||
      (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty())) {
    Hide();
    return;
  }
  // With percentShow at 30, a draw of 29 keeps the item and a draw of 30 hands the place to
  // objectOther. The refusals above offer no alternative.
  if (eng::random().range(0, 100) >= percentShow) {
    arming_rule::ArmAlternative(objectOther.get());
    Hide();
    return;
  }
  item.setActive(true);
  ResetItem();
  if (WaitsToBeRevealed()) {
    for (int i = 0; i < item.childCount(); ++i) item.child(i)->setActive(false);
    checkShowItems = true;
  }
  // Set last, because ResetItem() has just cleared it.
  startNow = true;
}

void ItemInformation::ResetItem() {
  startNow = false;
  if (meshShow) meshShow->transform().setLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void ItemInformation::fixedUpdate() {
  if (!startNow) return;
  if (meshShow && meshShow->activeInHierarchy()) {
    eng::Transform& mesh = meshShow->transform();
    // speedRotate is in degrees per second: 50 with a step of 0.02 s turns the mesh by 1 degree.
    const float turn = glm::radians(speedRotate * eng::Time::deltaTime());
    mesh.setLocalRotation(mesh.localRotation() * glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f)));
  }
  if (Modules::statusGame == StatusGame::play && transform().position().z <= -Modules::rangeHireBack) {
    Hide();
    return;
  }
  if (WaitsToBeRevealed()) UpdateShowItems();
}

void ItemInformation::UpdateShowItems() {
  eng::GameObject& item = gameObject();
  if (!checkShowItems || item.getComponent<MoveToMagnet>()) return;
  // Raised items belong to flights; ground coins are out of reach under a jet pack or hoverbike.
  if (heightItem ? !anyFlight() : rocketOrCableFlies()) return;
  const float z = transform().position().z;
  const eng::GameObject* hero = Modules::mainCharacter.get();
  const float heroZ = hero ? hero->transform().position().z : 0.0f;
  // With a range of 60 and the hero at 0, an item at 60 is revealed, while one at 61 waits and one
  // at 0 stays hidden.
  if (z > Modules::rangeShowCoin || z <= heroZ) return;
  if (Modules::reducedEffect <= 1 && Modules::statusGame == StatusGame::play)
    if (auto* pool = HighItemsController::Current()) pool->PlayEffectCoin(&item);
  // The effect above is optional, but the children come on regardless; clearing the flag then
  // keeps this to one reveal per arming.
  for (int i = 0; i < item.childCount(); ++i) item.child(i)->setActive(true);
  checkShowItems = false;
}
