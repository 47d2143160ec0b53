// A scene authored in content drawn whole: recipes from files and inline, a shared material, the
// sky, fog and bend from the scene, layers, a blob shadow and a camera drawing into a picture.
// The same scene runs on the headless host, where nothing draws.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/world.h"
#include "offscreen_app.h"
#include "tests/support/test_app.h"

namespace eng::testing {
namespace {

TEST(SceneContent, ShowroomDrawsWhatItsCamerasShow) {
  std::string why;
  auto app = OffscreenApp::start({240, 400}, why, "Showroom");
  SKIP_WITHOUT_DRAWING(app, why);
  app->frames(2);

  EXPECT_TRUE(renderSettings().fog) << "the scene's environment applied";
  EXPECT_EQ(renderStats().cameras, 2);
  // Ground, crate, lamps and the shadow; the ghost is on a layer the main camera leaves out and
  // the picture camera sees nothing but the ghost's neighbourhood.
  const std::string shot = (app->app().options().dataDir / "showroom.png").string();
  std::string error;
  ASSERT_TRUE(app->app().scriptHooks().screenshot(shot, error)) << error;
  app->keepShot("showroom");

  const Image s = app->screen();
  const Camera& main = *app->world().find("MainCamera")->getComponent<Camera>();
  const glm::vec3 crate = main.worldToScreenPoint({-3, 0.5f, 4}, {240, 400});
  const glm::ivec3 p = pixelAt(s, int(crate.x), int(crate.y) + 6);
  EXPECT_GT(p.r, 150);
  EXPECT_LT(p.g, 90);
  const glm::vec3 ghost = main.worldToScreenPoint({0, 1, 6}, {240, 400});
  const glm::ivec3 g = pixelAt(s, int(ghost.x), int(ghost.y));
  EXPECT_FALSE(g.r > 150 && g.g < 90) << "the ghost is on the Night layer";
}

TEST(SceneContent, ShowroomRunsHeadlessWithNothingDrawn) {
  TestApp t(kRenderFixtures / "scene", "Showroom");
  t.frames(3);
  EXPECT_EQ(renderStats().drawCalls, 0);
  EXPECT_FALSE(t.app().scriptHooks().screenshot) << "no screenshots without drawing";
  Image rgb;
  EXPECT_FALSE(captureScreen(rgb));
  const RenderTargetPtr target = findRenderTarget("race_view");
  ASSERT_TRUE(target);
  Image picture;
  EXPECT_FALSE(target->readPixels(0, 0, 60, 80, picture));
  EXPECT_EQ(picture.width, 60);
  EXPECT_EQ(picture.height, 80);
  EXPECT_EQ(picture.channels, 3);
  auto* crate = t.world().find("Crate")->getComponent<MeshRenderer>();
  ASSERT_TRUE(crate->mesh);
  EXPECT_EQ(crate->mesh->name(), "red_box");
  EXPECT_EQ(crate->mesh, findMesh("red_box")) << "one mesh shared by everything that names it";
}

}  // namespace
}  // namespace eng::testing
