// A scroll list of rows: dragging scrolls it (also from a row's button), rows are clipped to it,
// and it springs back from its ends.
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/widget_drawing.h"
#include "tests/engine/ui/recording_canvas.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using eng::testing::RecordingCanvas;

// The list is 300 x 200 in the middle of the screen (x 90..390, y 300..500); its content holds
// eight rows 50 high, 10 apart: 470 in all, so it scrolls 270.
class ScrollTest : public ::testing::Test {
 protected:
  ScrollTest() {
    eng::GameObject* content = t.world().findPath("Canvas/List/Content");
    eng::GameObject* item = content->findChild("Item");
    for (int i = 1; i < 8; ++i) t.world().instantiateLocal(*item, content);
    list = t.world().findPath("Canvas/List")->getComponent<eng::ScrollList>();
  }
  float scrolled() const { return list->content()->anchoredPosition().y; }
  ClickLog& clicks() { return *t.world().findPath("Game")->getComponent<ClickLog>(); }
  TouchLog& surface() { return *t.world().findPath("Canvas/Surface")->getComponent<TouchLog>(); }

  eng::testing::TestApp t{eng::testing::uiFixtures(), "Scroll"};
  eng::ScrollList* list = nullptr;
};

TEST_F(ScrollTest, ADragFromARowScrollsTheListAndClicksNothing) {
  eng::testing::drag(t, {240, 480}, {240, 600}, 6, false);
  EXPECT_FLOAT_EQ(scrolled(), 120.0f);

  RecordingCanvas canvas({480, 800});
  eng::drawWidgets(canvas);
  const auto rows = canvas.withColor({1, 0, 0});
  // Rows 0 and 1 went up past the top and 6 and 7 are still below: four show, clipped to the list
  // (the rows are opaque, so they come as rectangles already cut to it).
  ASSERT_EQ(rows.size(), 4u);
  for (const auto& r : rows) {
    EXPECT_TRUE(r.opaque);
    EXPECT_GE(r.min().y, 300.0f);
    EXPECT_LE(r.max().y, 500.0f);
  }
  EXPECT_FLOAT_EQ(rows[0].max().y, 500.0f);  // row 2, just below the top edge
  EXPECT_FLOAT_EQ(rows[3].min().y, 300.0f);  // row 5, half out at the bottom

  eng::input().pointerUp({240, 600});
  t.frames(1);
  EXPECT_TRUE(clicks().calls.empty());
  EXPECT_TRUE(surface().events.empty());
  // Let go moving, it glides on and comes to rest inside its range.
  t.seconds(3.0f);
  EXPECT_GT(scrolled(), 120.0f);
  EXPECT_LE(scrolled(), 270.0f);
  EXPECT_EQ(list->velocity(), glm::vec2(0.0f));
}

TEST_F(ScrollTest, ATapOnARowClicksItsButton) {
  eng::testing::tap(t, {240, 410});
  EXPECT_EQ(clicks().calls, (std::vector<std::string>{"ButtonClick(row)"}));
  EXPECT_FLOAT_EQ(scrolled(), 0.0f);
}

TEST_F(ScrollTest, DraggedPastItsStartItStretchesLessAndSpringsBack) {
  eng::testing::drag(t, {240, 410}, {240, 310}, 5, false);
  // 100 past the start of a 200 high list shows as about 43.
  EXPECT_NEAR(scrolled(), -43.14f, 0.01f);
  eng::input().pointerUp({240, 310});
  t.seconds(1.0f);
  EXPECT_NEAR(scrolled(), 0.0f, 1e-3f);
  EXPECT_TRUE(clicks().calls.empty());
}

TEST_F(ScrollTest, NormalizedPositionRunsFromTheBottomEndToTheTop) {
  EXPECT_FLOAT_EQ(list->normalizedPosition().y, 1.0f);
  list->setVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(scrolled(), 270.0f);
  list->setVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(scrolled(), 135.0f);
  EXPECT_FLOAT_EQ(list->normalizedPosition().y, 0.5f);
  // Rows hidden take no room.
  eng::GameObject* content = &list->content()->gameObject();
  for (int i = 3; i < 8; ++i) content->child(i)->setActive(false);
  list->setVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(scrolled(), 0.0f);  // 170 of rows fit in the list
}

}  // namespace
