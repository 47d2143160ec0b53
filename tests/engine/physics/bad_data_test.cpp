// Broken placements never crash the physics: the collider or body concerned is left out or kept
// where it was, the log says which object, and it comes back once its transform is sound.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_test_support.h"

namespace eng::testing {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST(BadPlacement, AColliderWithoutAFinitePlaceIsLeftOutUntilItHasOne) {
  // NaN and infinity each get a fresh app, so neither case can lean on what the other left behind.
  for (glm::vec3 scale : {glm::vec3(nan, 1, 1), glm::vec3(1, inf, 1)}) {
    TestApp t;
    World& w = t.world();
    GameObject* floor = box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* broken = box(w, "Broken", {0, 5, 0}, scale);
    Body hero = body(w, "Hero", {0, 0, 0}, {1, 2, 1});
    t.frames(10);
    RaycastHit hit;
    // The ray passes the broken box's place at y 5 before it gets to the hero's top at y 2, so
    // hitting the hero shows the box is out.
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), hero.collider);
    std::vector<Collider*> found;
    EXPECT_EQ(Physics::overlapSphere({0, 5, 0}, 0.5f, found), 0);
    // Given a sound scale, it is back.
    broken->transform().setLocalScale({1, 1, 1});
    // No frame has run since the scale was mended: the query itself has to pick up the change.
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), broken);
    EXPECT_EQ(hero.log->kinds(), std::vector<std::string>{"enter Floor"});
    (void)floor;
  }
}

TEST(BadPlacement, ABodyWrittenToNoPlaceStaysWhereItWas) {
  TestApp t;
  World& w = t.world();
  box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  Body hero = body(w, "Hero", {2, 0, 0}, {1, 2, 1});
  t.frames(10);
  hero.root->transform().setPosition({nan, 0, 0});
  t.frames(10);
  const glm::vec3 p = hero.root->transform().position();
  // Starting at x = 2 tells a body that stayed put from one reset to the origin; a NaN would fail
  // here too.
  EXPECT_NEAR(p.x, 2.0f, 1e-4f);
  EXPECT_NEAR(p.y, 0.0f, 0.02f);
  // A single enter and no exit: the bad write did not break the contact with the floor.
  EXPECT_EQ(hero.log->kinds(), std::vector<std::string>{"enter Floor"});
}

TEST(BadPlacement, AFlatOrPointSizedColliderIsStillThere) {
  TestApp t;
  World& w = t.world();
  box(w, "Sheet", {0, 0, 0}, {10, 0, 10});
  GameObject* dot = box(w, "Dot", {3, 1, 0}, {0, 0, 0}, nullptr, true);
  Body hero = body(w, "Hero", {3, 20, 0}, {1, 2, 1});
  // Kinematic, it hangs at y 20, clear of sheet and dot, until it is moved below.
  hero.body->isKinematic = true;
  t.frames(5);
  RaycastHit hit;
  // x = 5 is the very edge of the sheet, half its width of 10.
  ASSERT_TRUE(Physics::raycast({5, 3, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Sheet");
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
  std::vector<Collider*> found;
  ASSERT_EQ(Physics::overlapSphere({3, 1, 0}, 0.1f, found), 1);
  EXPECT_EQ(&found[0]->gameObject(), dot);
  // The hero's box now spans y 0 to 2 around x = 3, so its bottom meets the sheet and the dot lies
  // at its centre.
  hero.root->transform().setPosition({3, 0, 0});
  t.frames(5);
  EXPECT_EQ(hero.log->kinds(), (std::vector<std::string>{"enter Sheet", "triggerEnter Dot"}));
}

}  // namespace
}  // namespace eng::testing
