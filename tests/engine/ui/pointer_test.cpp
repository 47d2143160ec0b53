// Who hears a touch, through the real frame loop: widgets first, topmost first, the touch surface
// only for touches no widget took.
#include <gtest/gtest.h>

#include "engine/app/app.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

using eng::testing::TestApp;

class PointerTest : public ::testing::Test {
 protected:
  TestApp t{eng::testing::uiFixtures(), "Pointer"};
  ClickLog& clicks() { return *t.world().findPath("Game")->getComponent<ClickLog>(); }
  TouchLog& surface() { return *t.world().findPath("Canvas/Surface")->getComponent<TouchLog>(); }
};

// The Pointer scene on the 480 x 800 screen (one pixel a unit, the root's centre at 240, 400).
struct TapCase {
  const char* what;
  glm::vec2 at;
  std::vector<std::string> clicks;
  bool surfaceHearsIt;
};

const TapCase kTaps[] = {
    {"a button calls its method with its argument", {240, 600}, {"ClickPlayGame(true)"}, false},
    {"a button that is not interactable calls nothing, and keeps the tap", {240, 400}, {}, false},
    {"where a hidden button would be, the tap goes through", {240, 200}, {}, true},
    {"of two buttons on one spot the later sibling, drawn on top, takes it", {90, 300}, {"ButtonClick(over)"}, false},
    {"the frame of a dialog on a higher root keeps the tap from the button beneath", {390, 300}, {}, false},
    {"a faded group that lets the pointer through blocks nothing", {390, 500}, {}, true},
    {"empty space reaches the surface", {40, 760}, {}, true},
};

TEST_F(PointerTest, ATapGoesToTheTopmostWidgetOrElseTheSurface) {
  for (const TapCase& c : kTaps) {
    SCOPED_TRACE(c.what);
    clicks().calls.clear();
    surface().events.clear();
    eng::testing::tap(t, c.at);
    EXPECT_EQ(clicks().calls, c.clicks);
    if (c.surfaceHearsIt)
      EXPECT_EQ(surface().phases(), (std::vector<std::string>{"down", "held", "up"}));
    else
      EXPECT_TRUE(surface().events.empty());
  }
}

TEST_F(PointerTest, TheSurfaceHearsDownHeldWhileDraggingAndUp) {
  eng::testing::drag(t, {40, 100}, {40, 160}, 3);
  const auto& e = surface().events;
  // Three frames of moving, then the frame it lifts in, which is held until the lift.
  ASSERT_EQ(surface().phases(), (std::vector<std::string>{"down", "held", "held", "held", "held", "up"}));
  EXPECT_EQ(e[0].at, glm::vec2(40, 100));
  EXPECT_EQ(e[1].at, glm::vec2(40, 120));
  EXPECT_EQ(e[3].at, glm::vec2(40, 160));
  EXPECT_EQ(e[5].at, glm::vec2(40, 160));
  EXPECT_TRUE(clicks().calls.empty());
}

TEST_F(PointerTest, APressThatLeavesTheButtonClicksNothingAndNeverReachesTheSurface) {
  eng::testing::drag(t, {240, 600}, {40, 760}, 4);
  EXPECT_TRUE(clicks().calls.empty());
  EXPECT_TRUE(surface().events.empty());
}

TEST_F(PointerTest, ATouchOnAButtonIsClaimedFromTheRawPointer) {
  class ClaimWatcher : public eng::Behaviour {
   public:
    void update() override { claimed.push_back(eng::input().pointerClaimed()); }
    std::vector<bool> claimed;
  };
  auto* watcher = t.world().createObject("watcher")->addComponent<ClaimWatcher>();
  t.frames(1);
  watcher->claimed.clear();
  eng::testing::tap(t, {240, 600});
  eng::testing::tap(t, {40, 760});
  EXPECT_EQ(watcher->claimed, (std::vector<bool>{true, true, false, false}));
}

TEST_F(PointerTest, ButtonsTakeNoTapsOnceHiddenOrDisabled) {
  auto* play = t.world().findPath("Canvas/Play")->getComponent<eng::Button>();
  play->setInteractable(false);
  eng::testing::tap(t, {240, 600});
  play->setInteractable(true);
  play->setEnabled(false);
  eng::testing::tap(t, {240, 600});
  EXPECT_TRUE(clicks().calls.empty());
  // A disabled button component is no widget at all: the tap went on to the surface.
  EXPECT_EQ(surface().phases(), (std::vector<std::string>{"down", "held", "up"}));
}

TEST_F(PointerTest, PressClicksTheFirstShownInteractableButtonBoundToTheHandler) {
  auto& press = t.app().scriptHooks().press;
  ASSERT_TRUE(press);
  // Shop is not interactable and HiddenShop is hidden: ShopAgain is the one.
  EXPECT_TRUE(press("ButtonShopClick"));
  EXPECT_EQ(clicks().calls, (std::vector<std::string>{"ButtonShopClick"}));
  t.world().findPath("Canvas/ShopAgain")->setActive(false);
  EXPECT_FALSE(press("ButtonShopClick"));
  EXPECT_FALSE(press("NoSuchHandler"));
  EXPECT_EQ(clicks().calls.size(), 1u);
}

}  // namespace
