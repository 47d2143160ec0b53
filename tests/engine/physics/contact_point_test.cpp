// The point handed to a new contact is the centre of the region where the two boxes overlap. The
// game reads it in its body's scaled local frame: below −0.4 is a landing, more than 0.05 to a
// side is a side bump, anything else is head-on; a landing more than 1.5 below the other's top is
// head-on too. These fixtures are shaped like those cases.
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_test_support.h"

namespace eng::testing {
namespace {

struct Touch {
  glm::vec3 point;  // world
  glm::vec3 local;  // in the body collider's scaled frame
};

// The first contact of the hero with `Wall`.
Touch firstTouch(TestApp& t, const Body& hero) {
  for (int frame = 0; frame < 300; ++frame) {
    t.frames(1);
    if (const CallLog::Call* c = hero.log->first("enter", "Wall")) {
      EXPECT_EQ(c->points.size(), 1u);
      const glm::vec3 p = c->points.empty() ? glm::vec3(0.0f) : c->points.back();
      return {p, hero.collider->transform().inverseTransformPoint(p)};
    }
  }
  ADD_FAILURE() << "the hero never touched the wall";
  return {};
}

TEST(ContactPoint, ATouchFromTheFrontIsPlacedWhereTheBoxesOverlap) {
  // The hero stands at x = 0 with a body 1 wide (2 wide when widened for a flight) and 2 high; a
  // block 2 wide and 4 high (top at y = 4) comes along the track from ahead. `edge` is where the
  // block's near side edge is: the overlap runs from there to the hero's side.
  struct Case {
    const char* name;
    float heroWidth;
    float blockX;
    float expectedLocalX;
    bool side;  // more than 0.05 off centre
  };
  const Case cases[] = {
      {"full width, centred", 1.0f, 0.0f, 0.0f, false},
      {"head-on, 0.04 off centre", 1.0f, -0.42f + 1.0f, 0.04f, false},
      {"head-on, 0.05 off centre", 1.0f, -0.40f + 1.0f, 0.05f, false},
      {"side, 0.06 right of centre", 1.0f, -0.38f + 1.0f, 0.06f, true},
      {"side, 0.06 left of centre", 1.0f, 0.38f - 1.0f, -0.06f, true},
      {"widened body, 0.06 right of centre", 2.0f, -0.76f + 1.0f, 0.06f, true},
      {"widened body, 0.04 left of centre", 2.0f, 0.84f - 1.0f, -0.04f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp t;
    World& w = t.world();
    box(w, "Floor", {0, -0.5f, 0}, {20, 1, 200});
    Body hero = body(w, "Hero", {0, 0, 0}, {c.heroWidth, 2, 1});
    GameObject* block = box(w, "Wall", {c.blockX, 2, 12}, {2, 4, 1});
    block->addComponent<Conveyor>()->velocity = {0, 0, -10};
    const Touch touch = firstTouch(t, hero);
    EXPECT_NEAR(touch.local.x, c.expectedLocalX, 1e-4f);
    EXPECT_EQ(std::abs(touch.local.x) > 0.05f + 1e-5f, c.side);
    // The overlap covers the hero's whole height: its middle is the body's middle, far from a landing.
    EXPECT_NEAR(touch.local.y, 0.0f, 1e-4f);
    // In front of the hero's middle, on the side the block came from.
    EXPECT_GT(touch.local.z, 0.0f);
    EXPECT_LE(touch.local.z, 0.5f);
  }
}

TEST(ContactPoint, ATouchLowOnATallBlockIsMoreThanOneAndAHalfBelowItsTop) {
  TestApp t;
  World& w = t.world();
  box(w, "Floor", {0, -0.5f, 0}, {20, 1, 200});
  Body hero = body(w, "Hero", {0, 0, 0}, {1, 2, 1});
  GameObject* block = box(w, "Wall", {0, 2, 12}, {2, 4, 1});
  block->addComponent<Conveyor>()->velocity = {0, 0, -10};
  const Touch touch = firstTouch(t, hero);
  const float top = block->transform().position().y + block->transform().localScale().y * 0.5f;
  EXPECT_NEAR(touch.point.y, 1.0f, 1e-4f);
  EXPECT_LT(touch.point.y, top - 1.5f);
}

TEST(ContactPoint, ALandingOnTopIsAtTheBottomOfTheBodyAndNearTheTop) {
  // Falling onto a block at y 2 of height 4 (top at 4), from a little and from high up.
  for (float dropFrom : {4.5f, 12.0f}) {
    SCOPED_TRACE(dropFrom);
    TestApp t;
    World& w = t.world();
    GameObject* block = box(w, "Wall", {0.3f, 2, 0.2f}, {3, 4, 3});
    Body hero = body(w, "Hero", {0, dropFrom, 0}, {1, 2, 1});
    const Touch touch = firstTouch(t, hero);
    const float top = block->transform().position().y + block->transform().localScale().y * 0.5f;
    EXPECT_LT(touch.local.y, -0.4f);
    EXPECT_GE(touch.local.y, -0.5f);
    EXPECT_GT(touch.point.y, top - 1.5f);
    EXPECT_NEAR(touch.point.y, top, 0.15f);
    // The block is wider than the hero: the overlap is right under the hero's middle.
    EXPECT_NEAR(touch.point.x, 0.0f, 1e-4f);
    EXPECT_NEAR(touch.point.z, 0.0f, 1e-4f);
  }
}

TEST(ContactPoint, ALandingOnAnEdgeSitsInTheMiddleOfThePartOverTheEdge) {
  // Half the body's foot hangs over the block's side: the point is under the half that stands.
  TestApp t;
  World& w = t.world();
  box(w, "Wall", {-1.5f + 0.25f, 2, 0}, {3, 4, 3});  // right side at x = 0.25
  Body hero = body(w, "Hero", {0, 4.5f, 0}, {1, 2, 1});
  const Touch touch = firstTouch(t, hero);
  EXPECT_NEAR(touch.point.x, (-0.5f + 0.25f) * 0.5f, 1e-4f);
  EXPECT_LT(touch.local.y, -0.4f);
}

}  // namespace
}  // namespace eng::testing
