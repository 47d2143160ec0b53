/*
 * Decides from the hub's game state and a z position whether something may appear, and switches on
 * an alternative together with the obstacle or items it holds.
 */
#include "runner/arming_rule.h"

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "runner/barrier_controller.h"
#include "runner/item_information.h"

namespace arming_rule {

bool StateArmsAt(float z) {
  switch (Modules::statusGame) {
    case StatusGame::play:
      return true;
    case StatusGame::bonusEffect:
      // The bonus effect counts as a run only while useBonus is set; otherwise the distance test
      // below applies.
      if (Modules::useBonus) return true;
      [[fallthrough]];
    case StatusGame::flyScene:
    case StatusGame::menu:
    case StatusGame::start:
      return z > Modules::rangeTakeOff;
    default:
      return false;
  }
}

void ArmAlternative(eng::GameObject* other) {
  if (!other) return;
  other->setActive(true);
  if (auto* barrier = other->getComponent<BarrierController>()) {
    // The alternative makes its own roll here, so it may hide again and pass on to its own
    // objectOther.
    barrier->CallStart();
  } else if (auto* item = other->getComponent<ItemInformation>()) {
    item->CallStart();
  } else {
    // Only direct children are reached; those without ItemInformation are still switched on.
    for (int i = 0; i < other->childCount(); ++i) {
      eng::GameObject* child = other->child(i);
      child->setActive(true);
      if (auto* childItem = child->getComponent<ItemInformation>()) childItem->CallStart();
    }
  }
}

}  // namespace arming_rule
