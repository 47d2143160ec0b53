// Contact and trigger calls through the real frame loop: once per pair, on both sides, also for
// colliders moved by their transforms and for kinematic bodies.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_test_support.h"

namespace eng::testing {
namespace {

using Calls = std::vector<std::string>;

TEST(ContactEvents, RestingOnTheGroundEntersOnceWithoutChatter) {
  for (float factor : {1.0f, 2.0f, 4.0f}) {
    SCOPED_TRACE(factor);
    TestApp t;
    World& w = t.world();
    Physics::setGravity({0, -Physics::standardGravity * factor, 0});
    box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    Body hero = body(w, "Hero", {0, 3, 0}, {1, 2, 1});
    t.seconds(5);
    EXPECT_EQ(hero.log->kinds(), Calls{"enter Floor"});
    EXPECT_NEAR(hero.root->transform().position().y, 0.0f, 0.02f);
  }
}

// Moves its object towards a lane by transform every frame, reading and writing the whole
// position as the hero's lane change does.
struct LaneChange : Behaviour {
  float targetX = 0;
  void update() override {
    glm::vec3 p = transform().position();
    p.x += std::clamp(targetX - p.x, -5.0f * Time::deltaTime(), 5.0f * Time::deltaTime());
    transform().setPosition(p);
  }
};

TEST(ContactEvents, CrossingBoxesLaidEndToEndHearsOfTheNextBeforeLeavingTheLast) {
  // The track moves towards the hero by transform; each chunk is a box 10 long. The hero also
  // changes lane on the way, writing its own transform every frame.
  for (bool changingLane : {false, true}) {
    SCOPED_TRACE(changingLane ? "changing lane" : "running straight");
    TestApp t;
    World& w = t.world();
    GameObject* track = w.createObject("Track");
    track->addComponent<Conveyor>()->velocity = {0, 0, -12};
    for (int i = 0; i < 4; ++i) box(w, "Chunk" + std::to_string(i), {0, -0.5f, 5.0f + 10.0f * i}, {15, 1, 10}, track);
    Body hero = body(w, "Hero", {0, 0.01f, 0}, {1, 2, 1});
    if (changingLane) hero.root->addComponent<LaneChange>()->targetX = 5;
    t.seconds(3.0f);
    EXPECT_EQ(hero.log->kinds(), (Calls{"enter Chunk0", "enter Chunk1", "exit Chunk0", "enter Chunk2", "exit Chunk1",
                                        "enter Chunk3", "exit Chunk2"}));
    EXPECT_NEAR(hero.root->transform().position().y, 0.0f, 0.02f);
    EXPECT_NEAR(hero.root->transform().position().x, changingLane ? 5.0f : 0.0f, 1e-4f);
  }
}

// An obstacle carried towards the body by transform passes through it (z is locked, so the body
// cannot be pushed back): one enter, one exit.
TEST(ContactEvents, AnObstacleMovedByItsTransformEntersAndExitsOnceForEveryKindOfBody) {
  for (bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
    TestApp t;
    World& w = t.world();
    box(w, "Floor", {0, -0.5f, 0}, {20, 1, 200});
    Body hero = body(w, "Hero", {0, 0, 0}, {1, 2, 1});
    hero.body->isKinematic = kinematic;
    GameObject* wall = box(w, "Wall", {0, 1.5f, 20}, {1, 1, 0.5f});
    wall->addComponent<Conveyor>()->velocity = {0, 0, -15};
    t.seconds(3);
    EXPECT_EQ(hero.log->kinds(), (Calls{"enter Floor", "enter Wall", "exit Wall"}));
  }
}

TEST(ContactEvents, TriggersReportEnterAndExitOnceAlsoToAFlyingKinematicBody) {
  // A flying body: kinematic, nothing under it, a coin trigger carried through it. Bullet's own
  // masks would drop this pair (kinematic against an object that only follows its transform).
  for (bool kinematic : {false, true}) {
    SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
    TestApp t;
    World& w = t.world();
    Body hero = body(w, "Hero", {0, 20, 0}, {1, 2, 1});
    hero.body->isKinematic = kinematic;
    hero.body->useGravity = false;
    GameObject* coin = box(w, "Coin", {0, 21, 15}, {0.5f, 0.5f, 0.5f}, nullptr, true);
    auto* coinLog = coin->addComponent<CallLog>();
    coin->addComponent<Conveyor>()->velocity = {0, 0, -15};
    t.seconds(2);
    EXPECT_EQ(hero.log->kinds(), (Calls{"triggerEnter Coin", "triggerExit Coin"}));
    EXPECT_EQ(coinLog->kinds(), (Calls{"triggerEnter HeroCollider", "triggerExit HeroCollider"}));
    // A trigger pushes nothing.
    EXPECT_NEAR(hero.root->transform().position().y, 20.0f, 1e-4f);
  }
}

TEST(ContactEvents, BothSidesAndTheBodysObjectAreCalledWithTheOtherSide) {
  TestApp t;
  World& w = t.world();
  GameObject* floor = box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto* floorLog = floor->addComponent<CallLog>();
  Body hero = body(w, "Hero", {0, 1, 0}, {1, 2, 1});
  auto* partLog = hero.collider->addComponent<CallLog>();
  t.seconds(1);
  ASSERT_EQ(floorLog->kinds(), Calls{"enter HeroCollider"});
  ASSERT_EQ(hero.log->kinds(), Calls{"enter Floor"});
  ASSERT_EQ(partLog->kinds(), Calls{"enter Floor"});
  EXPECT_EQ(hero.log->calls[0].self, "HeroCollider");
  EXPECT_EQ(floorLog->calls[0].self, "Floor");
  EXPECT_TRUE(floorLog->calls[0].otherHasBody);
  EXPECT_FALSE(hero.log->calls[0].otherHasBody);
  // Both sides hear of the same point.
  ASSERT_EQ(floorLog->calls[0].points.size(), 1u);
  EXPECT_EQ(floorLog->calls[0].points[0], hero.log->calls[0].points[0]);
}

TEST(ContactEvents, ADisabledBehaviourOrAHiddenObjectIsNotCalled) {
  TestApp t;
  World& w = t.world();
  GameObject* floor = box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto* floorLog = floor->addComponent<CallLog>();
  floorLog->setEnabled(false);
  Body hero = body(w, "Hero", {0, 1, 0}, {1, 2, 1});
  t.seconds(1);
  EXPECT_TRUE(floorLog->calls.empty());
  EXPECT_EQ(hero.log->kinds(), Calls{"enter Floor"});
}

TEST(ContactEvents, SwitchingBetweenKinematicAndDynamicKeepsTheContacts) {
  TestApp t;
  World& w = t.world();
  box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  box(w, "Coin", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, nullptr, true);
  Body hero = body(w, "Hero", {0, 0, 0}, {1, 2, 1});
  t.seconds(0.5f);
  ASSERT_EQ(hero.log->kinds(), (Calls{"enter Floor", "triggerEnter Coin"}));
  for (int i = 0; i < 60; ++i) {
    hero.body->isKinematic = !hero.body->isKinematic;
    t.frames(1 + i % 3);
  }
  EXPECT_EQ(hero.log->kinds(), (Calls{"enter Floor", "triggerEnter Coin"}));
  // Lifted off while kinematic, it leaves both; back to dynamic it falls and lands again.
  hero.body->isKinematic = true;
  hero.root->transform().setPosition({0, 5, 0});
  t.frames(3);
  hero.body->isKinematic = false;
  t.seconds(2);
  // It comes to rest overlapping the coin again.
  EXPECT_EQ(hero.log->kinds(), (Calls{"enter Floor", "triggerEnter Coin", "exit Floor", "triggerExit Coin",
                                      "triggerEnter Coin", "enter Floor"}));
}

// A collider that leaves the world (hidden, destroyed, switched off) ends its pairs with exits.
TEST(ContactEvents, LeavingTheWorldDeliversTheExitsOfItsPairs) {
  struct Case {
    const char* name;
    void (*leave)(World&, GameObject* floor);
  };
  const Case cases[] = {
      {"hidden", [](World&, GameObject* floor) { floor->setActive(false); }},
      {"destroyed", [](World& w, GameObject* floor) { w.destroy(floor); }},
      {"collider off", [](World&, GameObject* floor) { floor->getComponent<Collider>()->setEnabled(false); }},
      {"collider destroyed", [](World& w, GameObject* floor) { w.destroy(floor->getComponent<Collider>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp t;
    World& w = t.world();
    box(w, "Ground", {0, -10.5f, 0}, {20, 1, 20});
    GameObject* floor = box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    Body hero = body(w, "Hero", {0, 0, 0}, {1, 2, 1});
    t.frames(10);
    ASSERT_EQ(hero.log->kinds(), Calls{"enter Floor"});
    c.leave(w, floor);
    // The exit comes by the end of this frame even when no step runs in it.
    t.app().runFrame(0.001f);
    EXPECT_EQ(hero.log->kinds(), (Calls{"enter Floor", "exit Floor"}));
    // The hero then falls to the ground below and hears nothing more of the floor.
    t.seconds(3);
    EXPECT_EQ(hero.log->kinds(), (Calls{"enter Floor", "exit Floor", "enter Ground"}));
  }
}

TEST(ContactEvents, AHiddenBodyEndsItsPairsAndStartsAfreshWhenShownAgain) {
  TestApp t;
  World& w = t.world();
  GameObject* floor = box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto* floorLog = floor->addComponent<CallLog>();
  Body hero = body(w, "Hero", {0, 0, 0}, {1, 2, 1});
  t.frames(5);
  hero.root->setActive(false);
  t.frames(5);
  // The hidden side hears nothing; the floor hears of the exit.
  EXPECT_EQ(hero.log->kinds(), Calls{"enter Floor"});
  EXPECT_EQ(floorLog->kinds(), (Calls{"enter HeroCollider", "exit HeroCollider"}));
  EXPECT_TRUE(floorLog->calls[1].otherHasBody);
  hero.root->setActive(true);
  t.frames(5);
  EXPECT_EQ(hero.log->kinds(), (Calls{"enter Floor", "enter Floor"}));
  EXPECT_EQ(floorLog->kinds(), (Calls{"enter HeroCollider", "exit HeroCollider", "enter HeroCollider"}));
}

TEST(ContactEvents, AHandlerMayHideWhatItTouches) {
  // The pick-up pattern: the trigger handler hides the coin at once.
  struct PickUp : CallLog {
    void onTriggerEnter(Collider& other) override {
      CallLog::onTriggerEnter(other);
      other.gameObject().setActive(false);
    }
  };
  TestApp t;
  World& w = t.world();
  Body hero = body(w, "Hero", {0, 20, 0}, {1, 2, 1});
  hero.body->useGravity = false;
  auto* picker = hero.root->addComponent<PickUp>();
  for (int i = 0; i < 3; ++i) {
    GameObject* coin = box(w, "Coin" + std::to_string(i), {0, 21, 5.0f + i}, {0.5f, 0.5f, 0.5f}, nullptr, true);
    coin->addComponent<Conveyor>()->velocity = {0, 0, -10};
  }
  t.seconds(1.5f);
  EXPECT_EQ(picker->kinds(), (Calls{"triggerEnter Coin0", "triggerExit Coin0", "triggerEnter Coin1", "triggerExit Coin1",
                                    "triggerEnter Coin2", "triggerExit Coin2"}));
}

TEST(ContactEvents, RemovingTheBodyEndsItsContacts) {
  TestApp t;
  World& w = t.world();
  GameObject* floor = box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  auto* floorLog = floor->addComponent<CallLog>();
  Body hero = body(w, "Hero", {0, 0, 0}, {1, 2, 1});
  t.frames(5);
  // Without a body the hero's collider is one more collider following its transform: those never
  // meet each other.
  w.destroy(hero.body);
  t.frames(5);
  EXPECT_EQ(floorLog->kinds(), (Calls{"enter HeroCollider", "exit HeroCollider"}));
  EXPECT_EQ(hero.collider->getComponent<Collider>()->attachedRigidBody(), nullptr);
}

TEST(ContactEvents, ABodyWithSeveralPartsNamesThePartThatTouched) {
  TestApp t;
  World& w = t.world();
  box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* post = box(w, "Post", {3, 5, 0}, {1, 10, 1});
  Body cart = body(w, "Cart", {0, 0, 0}, {1, 1, 1});
  // A second part to the right, reaching the post; the first stays clear of it.
  box(w, "Arm", {2.0f, 0.5f, 0}, {1.2f, 0.5f, 0.5f}, cart.root);
  t.frames(10);
  ASSERT_EQ(cart.log->kinds(), (Calls{"enter Floor", "enter Post"}));
  EXPECT_EQ(cart.log->calls[0].self, "CartCollider");
  EXPECT_EQ(cart.log->calls[1].self, "Arm");
  (void)post;
}

}  // namespace
}  // namespace eng::testing
