#include "runner/magnet_controller.h"

#include <cmath>
#include <vector>

#include "core/hub/modules.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"
#include "runner/item_information.h"
#include "runner/move_to_magnet.h"

ENG_REGISTER(MagnetController) {
  using M = MagnetController;
  c.field("radiusMagnet", &M::radiusMagnet)
      .field("speedMove", &M::speedMove)
      .field("radiusEnd", &M::radiusEnd)
      .field("typeMagnet", &M::typeMagnet);
}

namespace {

// A coin an attractor may take: shown (its first child active) and not already under way.
bool takeable(const eng::GameObject& object) {
  const auto* item = object.getComponent<ItemInformation>();
  if (!item || item->typeItem != TypeItems::coin) return false;
  if (object.getComponent<MoveToMagnet>()) return false;
  return object.childCount() > 0 && object.child(0)->activeSelf();
}

// The sneakers and the hoverboard take only coins in the hero's lane, below and behind the hero.
bool passedOver(const glm::vec3& hero, const glm::vec3& coin) {
  return std::abs(hero.x - coin.x) <= 0.5f && hero.y > coin.y && hero.z > coin.z;
}

}  // namespace

bool MagnetController::Searches() const {
  switch (typeMagnet) {
    // The magnet's attractor is on the magnet the hero holds, there only while the power-up is on.
    case TypeMagnet::magnet: return true;
    case TypeMagnet::sneaker: return !Modules::useMagnet;
    case TypeMagnet::hoverboard: return !Modules::useMagnet && !Modules::usePower;
  }
  return false;
}

void MagnetController::fixedUpdate() {
  const float now = float(eng::Time::time());
  if (now - oldTime < 0.1f) return;
  oldTime = now;
  if (!Searches()) return;
  eng::GameObject* hero = Modules::mainCharacter.get();
  if (typeMagnet != TypeMagnet::magnet && !hero) return;

  std::vector<eng::Collider*> found;
  eng::Physics::overlapSphere(gameObject().transform().position(), radiusMagnet, found);
  for (eng::Collider* collider : found) {
    eng::GameObject& coin = collider->gameObject();
    if (!takeable(coin)) continue;
    if (typeMagnet == TypeMagnet::magnet) {
      SetupCoins(&coin, &gameObject());
    } else if (passedOver(hero->transform().position(), coin.transform().position())) {
      SetupCoins(&coin, hero);
    }
  }
}

void MagnetController::SetupCoins(eng::GameObject* coinSet, eng::GameObject* objectFollow) {
  if (!coinSet) return;
  auto* flight = coinSet->addComponent<MoveToMagnet>();
  flight->myMagnet = objectFollow;
  flight->speedMove = speedMove;
  flight->radiusEnd = radiusEnd;
}
