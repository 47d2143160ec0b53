// Anchored rectangles laid over screens of different sizes, as drawn.
#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/widget_drawing.h"
#include "engine/ui/widget_rect.h"
#include "tests/engine/ui/recording_canvas.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using eng::testing::RecordingCanvas;

struct Box {
  glm::vec3 color;
  glm::vec2 min, max;
};

struct ScreenCase {
  glm::ivec2 screen;
  std::vector<Box> boxes;
};

// TopRight is 100 x 50 hanging 10 units in from the top-right corner; Inset fills it less 10 on
// each side; BottomBar spans the bottom, 80 high; Centre (a root that keeps the height) is 100
// square in the middle.
const ScreenCase kScreens[] = {
    {{480, 800},
     {{{1, 0, 0}, {370, 740}, {470, 790}},
      {{0, 1, 0}, {380, 750}, {460, 780}},
      {{0, 0, 1}, {0, 0}, {480, 80}},
      {{1, 1, 0}, {190, 350}, {290, 450}}}},
    // Width kept: 2.25 pixels a unit, so the reference layout is 480 x 853.3 units high.
    {{1080, 1920},
     {{{1, 0, 0}, {832.5f, 1785}, {1057.5f, 1897.5f}},
      {{0, 1, 0}, {855, 1807.5f}, {1035, 1875}},
      {{0, 0, 1}, {0, 0}, {1080, 180}},
      // Height kept: 2.4 pixels a unit.
      {{1, 1, 0}, {420, 840}, {660, 1080}}}},
};

TEST(Layout, AnchoredRectanglesFollowTheScreen) {
  eng::testing::TestApp t(eng::testing::uiFixtures(), "Layout");
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(testing::Message() << c.screen.x << " x " << c.screen.y);
    RecordingCanvas canvas(c.screen);
    eng::drawWidgets(canvas);
    ASSERT_EQ(canvas.quads.size(), c.boxes.size());
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      const Box& b = c.boxes[i];
      const auto& q = canvas.quads[i];  // drawing order: parents, then children, roots by sort order
      EXPECT_NEAR(glm::distance(glm::vec3(q.color), b.color), 0.0f, 1e-3f) << "quad " << i;
      EXPECT_NEAR(q.min().x, b.min.x, 1e-3f) << "quad " << i;
      EXPECT_NEAR(q.min().y, b.min.y, 1e-3f) << "quad " << i;
      EXPECT_NEAR(q.max().x, b.max.x, 1e-3f) << "quad " << i;
      EXPECT_NEAR(q.max().y, b.max.y, 1e-3f) << "quad " << i;
    }
  }
}

TEST(Layout, TheFacilityDrawsTheTreesThroughItsOverlayDrawer) {
  eng::testing::TestApp t(eng::testing::uiFixtures(), "Layout");
  ASSERT_FALSE(eng::testing::overlayDrawers().empty());
  RecordingCanvas direct({480, 800}), registered({480, 800});
  eng::drawWidgets(direct);
  eng::testing::overlayDrawers().back()(registered);
  ASSERT_EQ(registered.quads.size(), direct.quads.size());
  for (std::size_t i = 0; i < direct.quads.size(); ++i) EXPECT_EQ(registered.quads[i].min(), direct.quads[i].min());
}

TEST(Layout, SizeSetUnderStretchedAnchorsIsTheWidthThatShows) {
  eng::testing::TestApp t(eng::testing::uiFixtures(), "Layout");
  eng::Device::setScreenSize(480, 800);
  auto* inset = t.world().findPath("Canvas/TopRight/Inset")->getComponent<eng::WidgetRect>();
  EXPECT_FLOAT_EQ(inset->width(), 80.0f);
  inset->setWidth(50.0f);
  EXPECT_FLOAT_EQ(inset->width(), 50.0f);
  EXPECT_FLOAT_EQ(inset->size().x, -50.0f);  // 50 less than the parent's 100
  EXPECT_FLOAT_EQ(inset->height(), 30.0f);
}

TEST(Layout, TransformMovesTurnsAndScalesAboutThePivot) {
  eng::testing::TestApp t(eng::testing::uiFixtures(), "Layout");
  eng::GameObject* centre = t.world().findPath("ByHeight/Centre");
  centre->transform().setLocalPosition({20.0f, 0.0f, 0.0f});
  centre->transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
  centre->transform().setLocalScale({2.0f, 1.0f, 1.0f});
  RecordingCanvas canvas({480, 800});
  eng::drawWidgets(canvas);
  const auto quads = canvas.withColor({1, 1, 0});
  ASSERT_EQ(quads.size(), 1u);
  // 200 wide, 100 high before the quarter turn: 100 wide and 200 high after, about (260, 400).
  EXPECT_NEAR(quads[0].min().x, 210.0f, 1e-3f);
  EXPECT_NEAR(quads[0].max().x, 310.0f, 1e-3f);
  EXPECT_NEAR(quads[0].min().y, 300.0f, 1e-3f);
  EXPECT_NEAR(quads[0].max().y, 500.0f, 1e-3f);
}

TEST(Layout, HiddenBranchesAndRootsDrawNothing) {
  eng::testing::TestApp t(eng::testing::uiFixtures(), "Layout");
  t.world().findPath("Canvas/TopRight")->setActive(false);
  t.world().findPath("ByHeight")->setActive(false);
  RecordingCanvas canvas({480, 800});
  eng::drawWidgets(canvas);
  ASSERT_EQ(canvas.quads.size(), 1u);
  EXPECT_EQ(canvas.withColor({0, 0, 1}).size(), 1u);
}

}  // namespace
