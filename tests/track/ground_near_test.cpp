// The hero's ground search for the restart point: the terrain under the middle lane, looking past
// whatever is not ground above it.
#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "runner/hero_controller.h"
#include "tests/track/track_fixture.h"

namespace {

TEST(TrackGroundNear, FindsTheTerrainUnderTheMiddleLaneBelowWhatIsNot) {
  Modules::ResetAllValues();
  eng::testing::TestApp app(track_testing::fixtureContent(), "GroundFixture");
  eng::World& world = app.world();
  HeroController* hero = world.findPath("Hero")->getComponent<HeroController>();
  ASSERT_NE(hero, nullptr);
  // The hero stands in the right lane; the search looks under the middle one from the hero's height.
  eng::GameObject* ray = hero->pointCheckRay.get();
  ASSERT_NE(ray, nullptr);
  ray->transform().setPosition({5.0f, 8.0f, 0.0f});
  app.frames(1);
  EXPECT_NEAR(hero->GetGroundNear(), 2.0f, 1e-3f) << "the sign above is not ground; the platform is";

  world.findPath("Platform")->setLayer(eng::layers::byName("Default"));
  app.frames(2);
  EXPECT_NEAR(hero->GetGroundNear(), 0.0f, 1e-3f) << "past the sign and the platform to the floor";

  world.findPath("Floor")->setActive(false);
  app.frames(2);
  EXPECT_EQ(hero->GetGroundNear(), 0.0f) << "nothing below at all";
}

}  // namespace
