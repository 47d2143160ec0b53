// What a rebirth or a save-me clears around the hero when an obstacle and an item share one object:
// each is cleared by its own rule, so an item on ground that stays still goes, and a camera gate
// on an obstacle that goes stays armed.
#include "runner/clear_way.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/barrier_controller.h"
#include "runner/barrier_information.h"
#include "runner/item_information.h"
#include "tests/runner/barrier_test_world.h"

namespace {

using barrier_testing::ObstacleWorld;

struct Shared {
  eng::GameObject* root;
  eng::GameObject* body;
  BarrierController* controller;
  ItemInformation* item;
};

// An obstacle root 10 ahead with one collider child that carries both the obstacle's data and an
// item, both armed.
Shared obstacleCarryingItem(ObstacleWorld& w, bool neverDestroy, TypeItems kind) {
  eng::GameObject* root = w.world().createObject("Obstacle");
  root->setLayer(eng::layers::byName("Obstacle"));
  root->transform().setPosition({0.0f, 0.0f, 10.0f});
  auto* controller = root->addComponent<BarrierController>();
  eng::GameObject* body = w.world().createObject("Body", root);
  body->setLayer(eng::layers::byName("Obstacle"));
  body->transform().setLocalPosition({0.0f, 0.5f, 0.0f});
  body->addComponent<eng::Collider>();
  auto* barrier = body->addComponent<BarrierInformation>();
  barrier->neverDestroy = neverDestroy;
  barrier->parentBarrier = root;
  auto* item = body->addComponent<ItemInformation>();
  item->typeItem = kind;
  w.frames(1);
  controller->startNow = true;
  item->startNow = true;
  return {root, body, controller, item};
}

TEST(ClearWay, AnObstacleAndAnItemOnOneObjectAreEachClearedByTheirOwnRule) {
  struct Case {
    const char* what;
    bool neverDestroy;
    TypeItems kind;
    bool rootShown;
    bool barrierArmed;
    bool bodyShown;
    bool itemArmed;
  };
  const Case cases[] = {
      {"a coin on ground that stays: the coin goes, the ground stays armed", true, TypeItems::coin, true, true, false,
       false},
      {"a coin on an obstacle that goes: both go", false, TypeItems::coin, false, false, false, false},
      {"a camera gate on an obstacle that goes: the obstacle goes, the gate is left armed", false,
       TypeItems::nextGate, false, false, true, true},
      {"a tunnel marker on ground that stays: nothing goes", true, TypeItems::startTunner, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObstacleWorld w;
    const Shared s = obstacleCarryingItem(w, c.neverDestroy, c.kind);
    clear_way::Around({0.0f, 0.0f, 0.0f}, 20.0f);
    EXPECT_EQ(s.root->activeSelf(), c.rootShown);
    EXPECT_EQ(s.controller->startNow, c.barrierArmed);
    EXPECT_EQ(s.body->activeSelf(), c.bodyShown);
    EXPECT_EQ(s.item->startNow, c.itemArmed);
  }
}

}  // namespace
