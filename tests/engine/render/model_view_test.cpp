// Models inside the interface: each view shows only its own studio camera's model, over see-through
// ground, clipped by masks and under later widgets, and copies of a row show their own.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_stats.h"
#include "engine/view/model_view.h"
#include "engine/scene/world.h"
#include "offscreen_app.h"

namespace eng::testing {
namespace {

class ModelViews : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    app = OffscreenApp::start({64, 48}, why, "ModelViews");
    SKIP_WITHOUT_DRAWING(app, why);
  }
  std::unique_ptr<OffscreenApp> app;
};

TEST_F(ModelViews, EachViewShowsItsOwnModelClippedAndUnderLaterWidgets) {
  app->frames(2);
  app->keepShot("model_views");
  const Image s = app->screen();
  // Both models stand on the same spot of the world; each view sees only its own.
  EXPECT_TRUE(looksLike(pixelAt(s, 24, 34), {255, 0, 0}, 2)) << "the left view's red model";
  EXPECT_TRUE(looksLike(pixelAt(s, 48, 14), {0, 255, 0}, 2)) << "the right view's green model";
  EXPECT_TRUE(looksLike(pixelAt(s, 16, 10), {0, 0, 0}, 2)) << "around the model the view is see-through";
  EXPECT_TRUE(looksLike(pixelAt(s, 24, 44), {255, 0, 0}, 2)) << "the raised model shows upright, at the top";
  EXPECT_TRUE(looksLike(pixelAt(s, 48, 34), {0, 0, 0}, 2)) << "the mask cuts the right view's upper half";
  EXPECT_TRUE(looksLike(pixelAt(s, 8, 40), {255, 255, 255}, 2)) << "a later widget lies over the model";
  EXPECT_TRUE(looksLike(pixelAt(s, 40, 20), {0, 255, 0}, 2));
}

TEST_F(ModelViews, CopyOfARowDrawsIntoATargetOfItsOwn) {
  World& world = app->world();
  GameObject* left = world.findPath("Canvas/Left");
  ASSERT_TRUE(left);
  GameObject* copy = world.instantiate(*left, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), world.find("Canvas"));
  app->frames(1);
  const ModelView* original = left->getComponent<ModelView>();
  const ModelView* copied = copy->getComponent<ModelView>();
  ASSERT_TRUE(original->target());
  ASSERT_TRUE(copied->target());
  EXPECT_NE(original->target(), copied->target());
  EXPECT_EQ(copy->findChild("Studio")->getComponent<Camera>()->targetTexture, copied->target());
  EXPECT_EQ(original->target()->width(), 32);
  EXPECT_EQ(original->target()->height(), 48);
}

TEST_F(ModelViews, StudioCamerasDrawOnlyWhatIsShownAndHasMoved) {
  World& world = app->world();
  app->frames(1);
  EXPECT_EQ(renderStats().cameras, 2) << "both pictures are drawn once";
  app->frames(1);
  EXPECT_EQ(renderStats().cameras, 0) << "nothing moved: the pictures drawn stay";
  world.findPath("Canvas/Left/Model")->transform().setLocalPosition({0.5f, 1.0f, 0.0f});
  app->frames(1);
  EXPECT_EQ(renderStats().cameras, 1) << "the moved model's picture is drawn again";
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 26, 34), {255, 0, 0}, 2));
  // A view the interface does not show (its row hidden) costs no drawing even as its model moves.
  world.findPath("Canvas/Clip")->setActive(false);
  world.findPath("Canvas/Clip/Right/Model")->transform().setLocalPosition({0.5f, 0.0f, 0.0f});
  app->frames(1);
  EXPECT_EQ(renderStats().cameras, 0);
}

}  // namespace
}  // namespace eng::testing
