// A camera drawing into a small picture that game code reads back as RGB, as the race view does.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/scene/world.h"
#include "offscreen_app.h"

namespace eng::testing {
namespace {

class PictureCamera : public ::testing::Test {
 protected:
  // A skip or a failed ASSERT returns from here, and GoogleTest then does not run the test body,
  // so the tests can use app and target unchecked.
  void SetUp() override {
    std::string why;
    app = OffscreenApp::start({32, 32}, why);
    SKIP_WITHOUT_DRAWING(app, why);
    target = findRenderTarget("race_view");  // 60 x 80
    ASSERT_TRUE(target);
    Camera& c = *addCamera(app->world(), glm::vec3(0.0f))->getComponent<Camera>();
    // This is the only camera, so with its output going to the target nothing is drawn on the
    // screen itself.
    c.targetTexture = target;
    c.clearFlags = ClearFlags::color;
    c.backgroundColor = {0, 0, 1, 1};
    auto material = std::make_shared<Material>("red");
    // Without lighting the box keeps its plain red, which lets the tests compare with a tolerance
    // of only 2.
    material->setLit(false);
    material->setColor({1, 0, 0, 1});
    // In the upper part of the picture only.
    addMeshObject(app->world(), boxMesh(glm::vec4(1.0f)), {0, 2, 5}, {2, 2, 1})
        ->getComponent<MeshRenderer>()
        ->setMaterial(material);
  }
  std::unique_ptr<OffscreenApp> app;
  RenderTargetPtr target;
};

TEST_F(PictureCamera, PictureReadsBackWithItsTopRowsFirst) {
  Image picture;
  EXPECT_FALSE(target->readPixels(0, 0, 60, 80, picture)) << "nothing drawn into it yet";
  app->frames();
  ASSERT_TRUE(target->readPixels(0, 0, 60, 80, picture));
  ASSERT_EQ(picture.width, 60);
  ASSERT_EQ(picture.height, 80);
  ASSERT_EQ(picture.channels, 3);
  auto rowFromTop = [&](int row, int x) {
    // Three bytes per pixel, 60 pixels per row: row 20, x 30 starts at byte (1200 + 30) * 3 =
    // 3690.
    const std::size_t at = (std::size_t(row) * 60 + std::size_t(x)) * 3;
    return glm::ivec3(picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]);
  };
  // The box spans y 1 to 3, above the camera's axis at y 0, so row 20 of 80 meets it; row 70 lies
  // below it and x 2 to its left, where the blue background shows.
  EXPECT_TRUE(looksLike(rowFromTop(20, 30), {255, 0, 0}, 2)) << "the box is in the top half";
  EXPECT_TRUE(looksLike(rowFromTop(70, 30), {0, 0, 255}, 2));
  EXPECT_TRUE(looksLike(rowFromTop(20, 2), {0, 0, 255}, 2));
}

TEST_F(PictureCamera, ScreenIsLeftAloneAndReadsAreClippedToThePicture) {
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 16, 16), {0, 0, 0}, 0)) << "no camera draws on the screen";
  Image corner;
  // Asking for 20 x 20 from (50, 70) passes both edges of the 60 x 80 picture, which leaves 10 x
  // 10.
  ASSERT_TRUE(target->readPixels(50, 70, 20, 20, corner));
  EXPECT_EQ(corner.width, 10);
  EXPECT_EQ(corner.height, 10);
  Image outside;
  // This rectangle starts beyond both edges, so nothing is left after clipping and the read fails.
  EXPECT_FALSE(target->readPixels(100, 100, 10, 10, outside));
  EXPECT_EQ(outside.width, 0);
}

}  // namespace
}  // namespace eng::testing
