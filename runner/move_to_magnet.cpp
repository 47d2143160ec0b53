/*
 * Flies a taken coin to its target and puts it back for reuse. start() remembers the coin's parent
 * and local rotation and detaches it, fixedUpdate() steps it closer, and DestroyMe() undoes the
 * detachment on arrival or when the flight is called off. Only arrival counts the coin.
 */
#include "runner/move_to_magnet.h"

#include <algorithm>

#include "core/hub/modules.h"
#include "engine/physics/collider.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/item_coins.h"
#include "runner/item_information.h"

ENG_REGISTER(MoveToMagnet) {
  using M = MoveToMagnet;
  c.field("myMagnet", &M::myMagnet)
      .field("speedMove", &M::speedMove)
      .field("radiusEnd", &M::radiusEnd)
      .method("DestroyMe", &M::DestroyMe);
}

void MoveToMagnet::start() {
  eng::GameObject& coin = gameObject();
  oldParent = coin.parent();
  oldRotation = coin.transform().localRotation();
  // Off its chunk, the coin stays where it is while the track runs on under it.
  coin.setParent(nullptr, true);
  if (auto* collider = coin.getComponent<eng::Collider>()) collider->setEnabled(false);
}

void MoveToMagnet::fixedUpdate() {
  if (ended) return;
  // A lost target or the end of the run cancels the flight without counting the coin.
  if (!myMagnet || Modules::statusGame == StatusGame::over) {
    DestroyMe();
    return;
  }
  eng::Transform& coin = gameObject().transform();
  const glm::vec3 toTarget = myMagnet->transform().position() - coin.position();
  const float distance = glm::length(toTarget);
  // With speedMove and radiusEnd at 0.1, a coin 0.25 away moves to 0.15, then 0.05, and is counted
  // on the following step. speedMove is a distance per physics step, not per second.
  if (distance > radiusEnd) {
    const glm::vec3 direction = toTarget / distance;
    coin.setRotation(glm::quatLookAtLH(direction, glm::vec3(0.0f, 1.0f, 0.0f)));
    // Never past the target: a long step would otherwise swing the coin round it for ever.
    coin.setPosition(coin.position() + direction * std::min(speedMove, distance));
    return;
  }
  item_coins::PlayEatCoin(gameObject().transform().position());
  item_coins::CountCoin();
  DestroyMe();
}

void MoveToMagnet::DestroyMe() {
  if (ended) return;
  // Set before the clean-up, so a further call or physics step cannot count or restore the coin
  // again.
  ended = true;
  eng::GameObject& coin = gameObject();
  if (oldParent) coin.setParent(oldParent.get(), true);
  // The saved rotation is relative to the parent, so it goes back only after the coin is
  // reattached.
  coin.transform().setLocalRotation(oldRotation);
  eng::World::current().destroy(this);
  if (auto* collider = coin.getComponent<eng::Collider>()) collider->setEnabled(true);
  if (auto* item = coin.getComponent<ItemInformation>()) item->ResetItem();
  coin.setActive(false);
}
