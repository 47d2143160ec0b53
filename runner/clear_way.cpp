#include "runner/clear_way.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "runner/barrier_controller.h"
#include "runner/barrier_information.h"
#include "runner/item_information.h"

namespace clear_way {

void Around(const glm::vec3& centre, float radius) {
  std::vector<eng::Collider*> around;
  eng::Physics::overlapSphere(centre, radius, around);
  for (eng::Collider* collider : around) {
    eng::GameObject& object = collider->gameObject();
    // An obstacle and an item on one object are each cleared by their own rule.
    if (const auto* barrier = object.getComponent<BarrierInformation>()) {
      // Ground that must stay (roofs the restart point stands on) is never cleared.
      eng::GameObject* root = barrier->parentBarrier.get();
      if (root && !barrier->neverDestroy) {
        if (auto* controller = root->getComponent<BarrierController>()) controller->ResetBarrier();
        root->setActive(false);
      }
    }
    if (auto* item = object.getComponent<ItemInformation>()) {
      const TypeItems kind = item->typeItem;
      if (kind == TypeItems::nextGate || kind == TypeItems::startTunner || kind == TypeItems::endTunner) continue;
      item->ResetItem();
      object.setActive(false);
    }
  }
}

}  // namespace clear_way
