// Rigid bodies through the real loop: gravity, the force modes, frozen axes, teleports through the
// transform, interpolation, sleep, kinematic bodies and clones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_test_support.h"

namespace eng::testing {
namespace {

// A body falling from rest for n fixed steps of the integrator Bullet uses drops g·dt²·n(n+1)/2.
float dropAfterSteps(float g, int n) { return g * Clock::fixedStep * Clock::fixedStep * float(n * (n + 1)) / 2.0f; }

// Exactly one fixed step per frame.
void steps(TestApp& t, int n) {
  for (int i = 0; i < n; ++i) t.app().runFrame(Clock::fixedStep);
}

TEST(RigidBody, FallsUnderTheWorldsGravityUnlessTurnedOff) {
  for (float factor : {1.0f, 2.5f}) {
    SCOPED_TRACE(factor);
    TestApp t;
    World& w = t.world();
    Physics::setGravity({0, -Physics::standardGravity * factor, 0});
    Body falling = body(w, "Falling", {0, 100, 0}, {1, 1, 1});
    Body floating = body(w, "Floating", {5, 100, 0}, {1, 1, 1});
    floating.body->useGravity = false;
    steps(t, 50);
    EXPECT_NEAR(falling.root->transform().position().y, 100 - dropAfterSteps(Physics::standardGravity * factor, 50), 1e-3f);
    EXPECT_NEAR(falling.body->velocity().y, -Physics::standardGravity * factor, 1e-3f);
    EXPECT_EQ(floating.root->transform().position().y, 100.0f);
    // Turned on later, it starts to fall from there.
    floating.body->useGravity = true;
    steps(t, 10);
    EXPECT_NEAR(floating.root->transform().position().y, 100 - dropAfterSteps(Physics::standardGravity * factor, 10), 1e-3f);
  }
}

TEST(RigidBody, ForceModesChangeTheVelocityAsTheirNamesSay) {
  struct Case {
    ForceMode mode;
    float mass;
    float expectedVelocity;  // after one step, from (0, −10, 0)
  };
  const Case cases[] = {
      {ForceMode::velocityChange, 1, -10},  {ForceMode::velocityChange, 4, -10},
      {ForceMode::impulse, 1, -10},         {ForceMode::impulse, 4, -2.5f},
      {ForceMode::force, 1, -10 * 0.02f},   {ForceMode::force, 4, -2.5f * 0.02f},
      {ForceMode::acceleration, 4, -10 * 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.mode) << " mass " << c.mass);
    TestApp t;
    Body b = body(t.world(), "B", {0, 10, 0}, {1, 1, 1});
    b.body->useGravity = false;
    b.body->mass = c.mass;
    steps(t, 1);
    b.body->addForce({0, -10, 0}, c.mode);
    steps(t, 1);
    EXPECT_NEAR(b.body->velocity().y, c.expectedVelocity, 1e-4f);
    // A push lasts one step only.
    steps(t, 1);
    EXPECT_NEAR(b.body->velocity().y, c.expectedVelocity, 1e-4f);
  }
}

TEST(RigidBody, FrozenAxesTakeNoMotion) {
  TestApp t;
  Body b = body(t.world(), "B", {0, 10, 0}, {1, 1, 1});
  b.body->useGravity = false;
  b.body->freezePositionX = true;
  b.body->freezePositionZ = false;
  b.body->freezeRotation = true;
  b.body->addForce({3, 4, 5}, ForceMode::velocityChange);
  b.body->setAngularVelocity({0, 90, 0});
  steps(t, 50);
  const glm::vec3 p = b.root->transform().position();
  EXPECT_NEAR(p.x, 0.0f, 1e-6f);
  EXPECT_NEAR(p.y, 14.0f, 1e-3f);
  EXPECT_NEAR(p.z, 5.0f, 1e-3f);
  EXPECT_NEAR(glm::angle(b.root->transform().rotation()), 0.0f, 1e-6f);
  // Free to turn, the same spin turns it a quarter in a second.
  b.body->freezeRotation = false;
  b.body->setAngularVelocity({0, 90, 0});
  steps(t, 50);
  EXPECT_NEAR(b.root->transform().eulerAngles().y, 90.0f, 0.5f);
}

// Moves its object sideways by transform every frame, reading and writing the whole position as
// the hero's lane change does.
struct SideStep : Behaviour {
  void update() override {
    glm::vec3 p = transform().position();
    p.x += 5.0f * Time::deltaTime();
    transform().setPosition(p);
  }
};

TEST(RigidBody, WritingTheTransformMovesTheBodyByTheChangeAndKeepsItsFall) {
  for (bool interpolate : {false, true}) {
    SCOPED_TRACE(interpolate ? "interpolated" : "not interpolated");
    TestApp t;
    World& w = t.world();
    Body still = body(w, "Still", {0, 50, 0}, {1, 1, 1});
    Body moved = body(w, "Moved", {-20, 50, 0}, {1, 1, 1});
    still.body->interpolate = moved.body->interpolate = interpolate;
    moved.root->addComponent<SideStep>();
    t.seconds(1);
    // The same fall, whatever the writes in between.
    EXPECT_NEAR(moved.root->transform().position().y, still.root->transform().position().y, 1e-4f);
    EXPECT_NEAR(moved.body->velocity().y, still.body->velocity().y, 1e-4f);
    EXPECT_NEAR(moved.root->transform().position().x, -20.0f + 5.0f, 0.1f);
  }
}

TEST(RigidBody, ASnapPutsTheBodyThereAndKeepsItsVelocity) {
  TestApp t;
  Body b = body(t.world(), "B", {0, 50, 0}, {1, 1, 1});
  steps(t, 20);
  const float v = b.body->velocity().y;
  b.root->transform().setPosition({3, 80, 0});
  steps(t, 1);
  EXPECT_NEAR(b.root->transform().position().y, 80 + (v - Physics::standardGravity * 0.02f) * 0.02f, 1e-4f);
  EXPECT_EQ(b.root->transform().position().x, 3.0f);
  EXPECT_NEAR(b.body->velocity().y, v - Physics::standardGravity * 0.02f, 1e-4f);
}

TEST(RigidBody, InterpolationShowsAFallMovingOnEveryFrame) {
  // At 60 frames a second with 50 steps, one frame in six has no step of its own.
  for (bool interpolate : {false, true}) {
    SCOPED_TRACE(interpolate ? "interpolated" : "not interpolated");
    TestApp t;
    Body b = body(t.world(), "B", {0, 50, 0}, {1, 1, 1});
    b.body->interpolate = interpolate;
    b.body->setVelocity({0, -10, 0});
    b.body->useGravity = false;
    t.frames(2);
    int standing = 0;
    float last = b.root->transform().position().y;
    float largestStep = 0;
    for (int i = 0; i < 60; ++i) {
      t.frames(1);
      const float y = b.root->transform().position().y;
      standing += y == last;
      largestStep = std::max(largestStep, last - y);
      last = y;
    }
    if (interpolate) {
      EXPECT_EQ(standing, 0);
      // An even 10/60 per frame.
      EXPECT_NEAR(largestStep, 10.0f / 60.0f, 1e-3f);
    } else {
      EXPECT_EQ(standing, 10);
    }
  }
}

TEST(RigidBody, ASleepingBodyStaysUntilWokenPushedOrMoved) {
  struct Case {
    const char* name;
    void (*wake)(Body&);
  };
  const Case cases[] = {
      {"woken", [](Body& b) { b.body->wakeUp(); }},
      {"pushed", [](Body& b) { b.body->addForce({0, -1, 0}, ForceMode::velocityChange); }},
      {"given a velocity", [](Body& b) { b.body->setVelocity({0, -1, 0}); }},
      {"teleported", [](Body& b) { b.root->transform().translate({1, 0, 0}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp t;
    Body b = body(t.world(), "B", {0, 50, 0}, {1, 1, 1});
    steps(t, 10);
    b.body->sleep();
    EXPECT_TRUE(b.body->isSleeping());
    EXPECT_EQ(b.body->velocity(), glm::vec3(0.0f));
    const float y = b.root->transform().position().y;
    steps(t, 20);
    EXPECT_EQ(b.root->transform().position().y, y);
    c.wake(b);
    steps(t, 5);
    EXPECT_FALSE(b.body->isSleeping());
    EXPECT_LT(b.root->transform().position().y, y - 0.05f);
  }
}

TEST(RigidBody, OnlyABodyThatMayFallAsleepDoesSoWhenResting) {
  TestApp t;
  World& w = t.world();
  box(w, "Floor", {0, -0.5f, 0}, {40, 1, 40});
  Body restless = body(w, "Restless", {-5, 0.5f, 0}, {1, 1, 1});
  Body sleepy = body(w, "Sleepy", {5, 0.5f, 0}, {1, 1, 1});
  sleepy.body->neverSleep = false;
  t.seconds(5);
  EXPECT_FALSE(restless.body->isSleeping());
  EXPECT_TRUE(sleepy.body->isSleeping());
  // Asleep, it still stands on the floor: no exit.
  EXPECT_EQ(sleepy.log->kinds(), std::vector<std::string>{"enter Floor"});
}

TEST(RigidBody, AKinematicBodyGoesWhereItsTransformIsPut) {
  TestApp t;
  World& w = t.world();
  box(w, "Floor", {0, -0.5f, 0}, {40, 1, 40});
  Body b = body(w, "B", {0, 5, 0}, {1, 1, 1});
  b.body->isKinematic = true;
  b.body->addForce({0, -100, 0}, ForceMode::velocityChange);
  t.seconds(1);
  EXPECT_EQ(b.root->transform().position(), glm::vec3(0, 5, 0));
  for (int i = 0; i < 30; ++i) {
    b.root->transform().setPosition({0, 5 - 0.2f * float(i), 0});
    t.frames(1);
  }
  // Down into the floor, where nothing pushes it out.
  EXPECT_NEAR(b.root->transform().position().y, 5 - 0.2f * 29, 1e-5f);
  EXPECT_EQ(b.body->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(b.log->kinds(), std::vector<std::string>{"enter Floor"});
  // Made dynamic again, a little way into the floor, it is pushed up and stays in contact.
  b.body->isKinematic = false;
  b.root->transform().setPosition({0, -0.3f, 0});
  t.seconds(1);
  EXPECT_NEAR(b.root->transform().position().y, 0.0f, 0.02f);
  EXPECT_EQ(b.log->kinds(), std::vector<std::string>{"enter Floor"});
}

TEST(RigidBody, AClonedBodyIsABodyOfItsOwnWithTheSameSettings) {
  TestApp t;
  World& w = t.world();
  box(w, "Floor", {0, -0.5f, 0}, {40, 1, 40});
  Body original = body(w, "Hero", {0, 3, 0}, {1, 2, 1});
  original.body->mass = 3;
  original.body->interpolate = true;
  GameObject* ghost = box(w, "Ghost", {0, 1, 0}, {1, 1, 1}, original.root, true);
  t.seconds(1);
  GameObject* copy = w.instantiate(*original.root, {10, 3, 0}, glm::quat(1, 0, 0, 0));
  auto* copyBody = copy->getComponent<RigidBody>();
  ASSERT_NE(copyBody, nullptr);
  EXPECT_EQ(copyBody->mass, 3.0f);
  EXPECT_TRUE(copyBody->interpolate);
  EXPECT_TRUE(copyBody->freezeRotation);
  Collider* copyGhost = copy->findChild("Ghost")->getComponent<Collider>();
  EXPECT_TRUE(copyGhost->isTrigger);
  EXPECT_EQ(copyGhost->attachedRigidBody(), copyBody);
  EXPECT_EQ(ghost->getComponent<Collider>()->attachedRigidBody(), original.body);
  t.seconds(1);
  // It fell and landed on its own; the original stayed as it was.
  EXPECT_NEAR(copy->transform().position().y, 0.0f, 0.02f);
  EXPECT_EQ(copy->getComponent<CallLog>()->kinds(), std::vector<std::string>{"enter Floor"});
  EXPECT_EQ(original.log->kinds(), std::vector<std::string>{"enter Floor"});
}

TEST(RigidBody, ACloneUnderABodyBecomesPartOfIt) {
  TestApp t;
  World& w = t.world();
  Body hero = body(w, "Hero", {0, 20, 0}, {1, 2, 1});
  hero.body->useGravity = false;
  GameObject* balloon = box(w, "Balloon", {30, 0, 0}, {2, 2, 2});
  GameObject* carried = w.instantiate(*balloon, {0, 3, 0}, glm::quat(1, 0, 0, 0), hero.root);
  EXPECT_EQ(carried->getComponent<Collider>()->attachedRigidBody(), hero.body);
  EXPECT_EQ(balloon->getComponent<Collider>()->attachedRigidBody(), nullptr);
  // Switched off, as a carried copy is, it is no part of anything.
  carried->getComponent<Collider>()->setEnabled(false);
  EXPECT_EQ(carried->getComponent<Collider>()->attachedRigidBody(), nullptr);
}

}  // namespace
}  // namespace eng::testing
