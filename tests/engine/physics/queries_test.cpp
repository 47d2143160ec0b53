// Ray casts, sphere overlaps and bounds, through a running app: they see colliders where the
// transforms put them this frame, respect layer masks, and find nothing for no distance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "tests/engine/physics/physics_test_support.h"

namespace eng::testing {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr int terrainLayer = 8;
constexpr int obstacleLayer = 9;
constexpr unsigned bit(int layer) { return 1u << unsigned(layer); }

// A floor on the terrain layer, an obstacle block on it, a coin trigger above the block, and a
// hero body beside them.
struct Scene {
  TestApp t;
  GameObject* floor;
  GameObject* block;
  GameObject* coin;
  Body hero;

  Scene() {
    World& w = t.world();
    floor = box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
    floor->setLayer(terrainLayer);
    block = box(w, "Block", {0, 1, 0}, {2, 2, 2});
    block->setLayer(obstacleLayer);
    coin = box(w, "Coin", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, nullptr, true);
    hero = body(w, "Hero", {5, 0, 0}, {1, 2, 1});
    t.frames(2);
  }
};

std::string hitName(const glm::vec3& from, const glm::vec3& dir, float maxDistance = inf, unsigned mask = allLayers,
                    QueryTriggers triggers = QueryTriggers::ignore, float* distance = nullptr) {
  RaycastHit hit;
  if (!Physics::raycast(from, dir, hit, maxDistance, mask, triggers)) return "nothing";
  if (distance) *distance = hit.distance;
  return hit.gameObject()->name();
}

TEST(Raycast, FindsTheFirstColliderWithItsPointAndDistance) {
  Scene s;
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0.5f, 10, 0.25f}, {0, -2, 0}, hit));
  EXPECT_EQ(hit.gameObject(), s.block);
  EXPECT_EQ(hit.collider, s.block->getComponent<Collider>());
  EXPECT_NEAR(hit.distance, 8.0f, 1e-5f);
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-5f);
  EXPECT_NEAR(hit.point.x, 0.5f, 1e-5f);
  // Beside the block the ray reaches the floor.
  EXPECT_EQ(hitName({3, 10, 0}, {0, -1, 0}), "Floor");
}

TEST(Raycast, LayerMasksTriggersAndDistancesDecideWhatIsHit) {
  Scene s;
  const glm::vec3 above{0, 10, 0};
  const glm::vec3 down{0, -1, 0};
  struct Case {
    const char* name;
    float maxDistance;
    unsigned mask;
    QueryTriggers triggers;
    std::string expected;
  };
  const Case cases[] = {
      {"everything, triggers passed through", inf, allLayers, QueryTriggers::ignore, "Block"},
      {"triggers asked for", inf, allLayers, QueryTriggers::collide, "Coin"},
      {"terrain only", inf, bit(terrainLayer), QueryTriggers::ignore, "Floor"},
      {"obstacles only", inf, bit(obstacleLayer), QueryTriggers::ignore, "Block"},
      {"a layer nothing is on", inf, bit(20), QueryTriggers::collide, "nothing"},
      {"no layers", inf, 0u, QueryTriggers::collide, "nothing"},
      {"too short to reach", 7.9f, allLayers, QueryTriggers::ignore, "nothing"},
      {"just long enough", 8.0f, allLayers, QueryTriggers::ignore, "Block"},
      {"zero distance", 0.0f, allLayers, QueryTriggers::collide, "nothing"},
      {"negative distance", -5.0f, allLayers, QueryTriggers::collide, "nothing"},
      {"not a number", std::nanf(""), allLayers, QueryTriggers::collide, "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hitName(above, down, c.maxDistance, c.mask, c.triggers), c.expected);
  }
  EXPECT_EQ(hitName(above, {0, 0, 0}), "nothing");
  EXPECT_EQ(hitName({std::nanf(""), 10, 0}, down), "nothing");
}

TEST(Raycast, SkipsTheColliderItStartsInside) {
  Scene s;
  // From inside the hero's own body, down: the floor, not the hero.
  const glm::vec3 chest = s.hero.root->transform().position() + glm::vec3(0, 1, 0);
  EXPECT_EQ(hitName(chest, {0, -1, 0}), "Floor");
  EXPECT_EQ(hitName(chest, {0, 1, 0}), "nothing");
  // Restarting 0.1 below a surface that was hit finds the next one beyond it.
  float d = 0;
  ASSERT_EQ(hitName({0, 10, 0}, {0, -1, 0}, inf, allLayers, QueryTriggers::ignore, &d), "Block");
  EXPECT_EQ(hitName({0, 10 - d - 0.1f, 0}, {0, -1, 0}, inf, allLayers, QueryTriggers::ignore, &d), "Floor");
  EXPECT_NEAR(d, 1.9f, 1e-4f);
  // A ray starting exactly on a surface and going in hits it at once.
  EXPECT_EQ(hitName({0, 2, 0}, {0, -1, 0}, inf, allLayers, QueryTriggers::ignore, &d), "Block");
  EXPECT_NEAR(d, 0.0f, 1e-6f);
}

TEST(Raycast, SeesCollidersWhereTheyWereMovedThisFrame) {
  Scene s;
  // No frame runs between the moves and the queries.
  s.block->transform().setPosition({0, 1, 30});
  EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}), "Floor");
  EXPECT_EQ(hitName({0, 10, 30}, {0, -1, 0}), "Block");
  // A moved parent carries its children along; a body is seen where its transform was put.
  GameObject* chunk = s.t.world().createObject("Chunk");
  box(s.t.world(), "ChunkFloor", {0, 0.5f, 0}, {5, 1, 5}, chunk);
  chunk->transform().setPosition({0, 0, 10});
  EXPECT_EQ(hitName({0, 10, 10}, {0, -1, 0}), "ChunkFloor");
  chunk->transform().translate({0, 0, -50});
  EXPECT_EQ(hitName({0, 10, -40}, {0, -1, 0}), "ChunkFloor");
  s.hero.root->transform().setPosition({-7, 0, 0});
  EXPECT_EQ(hitName({-7, 10, 0}, {0, -1, 0}), "HeroCollider");
  float d = 0;
  s.block->transform().setLocalScale({2, 10, 2});
  EXPECT_EQ(hitName({0, 10, 30}, {0, -1, 0}, inf, allLayers, QueryTriggers::ignore, &d), "Block");
  EXPECT_NEAR(d, 4.0f, 1e-5f);
}

TEST(Raycast, TurnedBoxesAreHitOnTheirTurnedFaces) {
  TestApp t;
  World& w = t.world();
  GameObject* ramp = box(w, "Ramp", {0, 0, 0}, {4, 1, 4});
  ramp->transform().setLocalEulerAngles({0, 0, 45});
  t.frames(1);
  float d = 0;
  // A unit-high box turned 45°: its top corner is at height √2/2 straight above its centre.
  ASSERT_EQ(hitName({0, 5, 0}, {0, -1, 0}, inf, allLayers, QueryTriggers::ignore, &d), "Ramp");
  EXPECT_NEAR(d, 5.0f - std::sqrt(0.5f), 1e-4f);
}

TEST(OverlapSphere, FindsEveryTouchingColliderWithTriggersInAFixedOrder) {
  Scene s;
  std::vector<Collider*> found;
  auto names = [&] {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->gameObject().name());
    return out;
  };
  EXPECT_EQ(Physics::overlapSphere({0, 3, 0}, 1.2f, found), 2);
  EXPECT_EQ(names(), (std::vector<std::string>{"Block", "Coin"}));
  Physics::overlapSphere({0, 3, 0}, 100.0f, found);
  EXPECT_EQ(names(), (std::vector<std::string>{"Floor", "Block", "Coin", "HeroCollider"}));
  Physics::overlapSphere({0, 3, 0}, 100.0f, found, bit(obstacleLayer));
  EXPECT_EQ(names(), (std::vector<std::string>{"Block"}));
  Physics::overlapSphere({0, 3, 0}, 100.0f, found, allLayers, QueryTriggers::ignore);
  EXPECT_EQ(names(), (std::vector<std::string>{"Floor", "Block", "HeroCollider"}));
  // Touching counts; a whisker away does not. The block's corner is at (1, 2, 1).
  const glm::vec3 corner{1, 2, 1};
  const glm::vec3 out = glm::normalize(glm::vec3(1, 1, 1));
  Physics::overlapSphere(corner + out * 0.5f, 0.5001f, found, bit(obstacleLayer));
  EXPECT_EQ(found.size(), 1u);
  Physics::overlapSphere(corner + out * 0.5f, 0.499f, found, bit(obstacleLayer));
  EXPECT_TRUE(found.empty());
}

TEST(OverlapSphere, ANonPositiveRadiusFindsNothingAndEmptiesTheList) {
  Scene s;
  std::vector<Collider*> found{nullptr, nullptr};
  for (float r : {0.0f, -1.0f, std::nanf("")}) {
    EXPECT_EQ(Physics::overlapSphere({0, 1, 0}, r, found), 0);
    EXPECT_TRUE(found.empty());
  }
}

TEST(OverlapSphere, SeesCollidersMovedThisFrameAndNotThoseHidden) {
  Scene s;
  std::vector<Collider*> found;
  s.coin->transform().setPosition({0, 3, 40});
  EXPECT_EQ(Physics::overlapSphere({0, 3, 40}, 1.0f, found), 1);
  s.coin->setActive(false);
  EXPECT_EQ(Physics::overlapSphere({0, 3, 40}, 1.0f, found), 0);
  s.coin->setActive(true);
  s.coin->getComponent<Collider>()->setEnabled(false);
  EXPECT_EQ(Physics::overlapSphere({0, 3, 40}, 1.0f, found), 0);
}

TEST(ColliderBounds, FollowTheTransformAndContainTheirSurface) {
  TestApp t;
  World& w = t.world();
  GameObject* parent = w.createObject("Parent");
  parent->transform().setLocalScale({2, 1, 1});
  GameObject* b = box(w, "B", {1, 0, 0}, {1, 3, 2}, parent);
  Bounds bounds = b->getComponent<Collider>()->bounds();
  EXPECT_EQ(bounds.min, glm::vec3(1, -1.5f, -1));
  EXPECT_EQ(bounds.max, glm::vec3(3, 1.5f, 1));
  EXPECT_TRUE(bounds.contains({3, 1.5f, 1}));
  EXPECT_TRUE(bounds.contains({2, 0, 0}));
  EXPECT_FALSE(bounds.contains({3.01f, 0, 0}));
  // Turned a quarter about y under the stretched parent, its depth of 2 lies along the parent's
  // doubled x: 4 wide and 1 deep, as it is drawn.
  b->transform().setLocalEulerAngles({0, 90, 0});
  bounds = b->getComponent<Collider>()->bounds();
  EXPECT_NEAR(bounds.size().x, 4.0f, 1e-5f);
  EXPECT_NEAR(bounds.size().z, 1.0f, 1e-5f);
}

TEST(LayerMatrix, LayersThatDoNotCollideNeitherTouchNorPush) {
  TestApp t;
  World& w = t.world();
  GameObject* floor = box(w, "Floor", {0, -0.5f, 0}, {20, 1, 20});
  floor->setLayer(terrainLayer);
  GameObject* coin = box(w, "Coin", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, nullptr, true);
  coin->setLayer(obstacleLayer);
  Body hero = body(w, "Hero", {0, 0.5f, 0}, {1, 2, 1});
  hero.collider->setLayer(3);
  Physics::setLayerCollision(3, terrainLayer, false);
  EXPECT_FALSE(Physics::layersCollide(terrainLayer, 3));
  EXPECT_TRUE(Physics::layersCollide(obstacleLayer, 3));
  t.seconds(1);
  // It fell through the floor, meeting the coin on the way.
  EXPECT_EQ(hero.log->kinds(), (std::vector<std::string>{"triggerEnter Coin", "triggerExit Coin"}));
  EXPECT_LT(hero.root->transform().position().y, -1.0f);
  // Turned on again (the hero being below it by now, lift it above), the floor holds.
  Physics::setLayerCollision(3, terrainLayer, true);
  hero.root->transform().setPosition({0, 0.2f, 0});
  hero.body->setVelocity({0, 0, 0});
  t.seconds(1);
  EXPECT_NEAR(hero.root->transform().position().y, 0.0f, 0.02f);
  EXPECT_EQ(hero.log->calls.back().kind + " " + hero.log->calls.back().other, "enter Floor");
  // A layer changed at run time counts from the next step or query.
  floor->setLayer(5);
  EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, inf, bit(terrainLayer)), "nothing");
  EXPECT_EQ(hitName({0, 10, 0}, {0, -1, 0}, inf, bit(5)), "Floor");
}

}  // namespace
}  // namespace eng::testing
