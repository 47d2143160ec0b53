// Physics as content authors it: settings, colliders and bodies read from a scene, and clear
// messages for what is wrong in one.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/layers.h"
#include "tests/engine/physics/physics_test_support.h"

namespace eng::testing {
namespace {

const std::filesystem::path contentDir = VELLORAN_TEST_DIR "/content";

TEST(AuthoredPhysics, ASceneSetsGravityTheCollisionMatrixAndItsBodies) {
  TestApp t(contentDir, "Authored");
  World& w = t.world();
  const int hero = layers::byName("Hero");
  const int decor = layers::byName("Decor");
  const int terrain = layers::byName("Terrain");
  EXPECT_EQ(Physics::gravity(), glm::vec3(0, -2 * Physics::standardGravity, 0));
  EXPECT_FALSE(Physics::layersCollide(hero, decor));
  EXPECT_FALSE(Physics::layersCollide(decor, hero));
  EXPECT_TRUE(Physics::layersCollide(hero, terrain));

  auto* body = w.find("Hero")->getComponent<RigidBody>();
  EXPECT_EQ(body->mass, 2.5f);
  EXPECT_TRUE(body->isKinematic && !body->useGravity && body->interpolate && body->neverSleep);
  EXPECT_TRUE(body->freezePositionZ && !body->freezePositionX && body->freezeRotation);
  EXPECT_EQ(w.findPath("Hero/Body")->getComponent<Collider>()->attachedRigidBody(), body);
  EXPECT_TRUE(w.find("Coin")->getComponent<Collider>()->isTrigger);

  std::vector<Collider*> found;
  EXPECT_EQ(Physics::overlapSphere({10, 5, 0}, 1.0f, found), 0);  // the switched-off one
  t.frames(5);
  EXPECT_EQ(w.find("Hero")->transform().position().y, 5.0f);  // kinematic: it hangs where it was put

  // The settings hold while their object is shown.
  w.find("Physics")->setActive(false);
  EXPECT_EQ(Physics::gravity(), glm::vec3(0, -Physics::standardGravity, 0));
  EXPECT_TRUE(Physics::layersCollide(hero, decor));
}

TEST(AuthoredPhysics, MistakesAreNamedWithTheFileAndThePlace) {
  struct Case {
    const char* scene;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"UnknownLayer", {"scenes/UnknownLayer.json", "/objects/0/components/0/ignoreCollisions", "no layer named \"Clouds\""}},
      {"HalfAPair", {"scenes/HalfAPair.json", "ignoreCollisions", "expected two layer names"}},
      {"WrongField", {"scenes/WrongField.json", "/objects/0/components/0/isTrigger", "expected true or false"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    World world;
    Content content(contentDir);
    content.loadTemplates(world);
    try {
      content.loadScene(world, c.scene);
      ADD_FAILURE() << "the scene loaded";
    } catch (const ContentError& e) {
      for (const std::string& m : c.mentions) EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace eng::testing
