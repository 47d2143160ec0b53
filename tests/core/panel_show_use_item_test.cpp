// The power-up timer panels through the real frame loop, on a small hand-made interface: what
// the scenarios cannot do (a pause, many draws of a duration) or can only do slowly.
#include <gtest/gtest.h>

#include <set>

#include "core/hub/modules.h"
#include "core/hud/panel_show_use_item.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "tests/support/test_app.h"

namespace {

// Runs the timer panels in a scene made of a container and one template panel. SetPanelShowItem
// adds a panel to the container for a power-up, and the panel then counts runTimeCool up towards
// totalTime, 50 steps a second, as frames pass. SetUp must fill the hub's container, templates and
// game status before a test asks for a panel. TearDown restores the time scale and the hub, which
// are shared with the tests that follow.
class PanelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Modules::ResetAllValues();
    eng::World& w = t.world();
    Modules::containMesItems = w.createObject("ContainMesItems");
    // Both columns clone the same plain panel: a bar, an icon and a number.
    eng::GameObject* original = w.createObject("PanelOriginal");
    w.createObject("Icon", original)->addComponent<eng::Picture>();
    w.createObject("RunTime", original)->addComponent<eng::Picture>();
    w.createObject("Number", original)->addComponent<eng::Label>();
    Modules::panelShowEatItemsLeft = Modules::panelShowEatItemsRight = original;
    // Most timers count only during play, so without this the bars would stand still.
    Modules::statusGame = StatusGame::play;
  }
  void TearDown() override {
    eng::Time::setTimeScale(1.0f);
    Modules::ResetAllValues();
  }

  // Panels are indexed in the order they were added. The result is null past the last one, or when
  // the child carries no PanelShowUseItem.
  PanelShowUseItem* panel(int i) const {
    eng::GameObject* c = Modules::containMesItems.get();
    return i < c->childCount() ? c->child(i)->getComponent<PanelShowUseItem>() : nullptr;
  }
  int count() const { return Modules::containMesItems->childCount(); }

  eng::testing::TestApp t;
};

TEST_F(PanelRun, DurationsAreWholeSecondsOverTheWholeRange) {
  struct Case {
    TypeItems kind;
    int level;
    int lowest, highest;
  };
  for (const Case c : {Case{TypeItems::magnet, 0, 5, 10}, Case{TypeItems::magnet, 2, 11, 16},
                       Case{TypeItems::hoverboard, 0, 10, 12}, Case{TypeItems::hoverbike, 1, 8, 13}}) {
    // All three levels are set together, so a case need not know which upgrade its power-up uses.
    // A level adds 3 s: the magnet's 5 to 10 becomes 11 to 16 at level 2.
    Modules::levelUpgradeMagnet = Modules::levelUpgradeSkis = Modules::levelUpgradeCable = c.level;
    Modules::SetPanelShowItem(c.kind, "icons/test");
    t.frames(1);
    // Panels of earlier cases are still open. A new kind goes to the end, and the second magnet
    // case reuses the magnet panel, which is still the last.
    PanelShowUseItem* p = panel(count() - 1);
    ASSERT_NE(p, nullptr);
    std::set<int> seconds;
    for (int i = 0; i < 400; ++i) {
      p->ResetTime(Modules::GetTimeItemUse(c.kind));
      EXPECT_EQ(p->totalTime % 50, 0) << p->totalTime;
      seconds.insert(p->totalTime / 50);
    }
    EXPECT_EQ(*seconds.begin(), c.lowest);
    EXPECT_EQ(*seconds.rbegin(), c.highest);
    // With both ends seen, the count shows there are no gaps: 11 to 16 must give six different
    // values.
    EXPECT_EQ(int(seconds.size()), c.highest - c.lowest + 1);
  }
}

TEST_F(PanelRun, APauseHoldsEveryBarWhereItIs) {
  Modules::SetPanelShowItem(TypeItems::magnet, "icons/magnet");
  Modules::SetPanelShowItem(TypeItems::jetpack, "icons/jetpack");
  t.seconds(1.0f);
  const int magnet = panel(0)->runTimeCool, jetpack = panel(1)->runTimeCool;
  // One second is about 50 steps; 40 leaves room for the first frames.
  EXPECT_GT(magnet, 40);
  EXPECT_GT(jetpack, 40);
  const float fill = panel(0)->imgProgressBar->fillAmount();

  eng::Time::setTimeScale(0.0f);
  t.seconds(3.0f);
  EXPECT_EQ(panel(0)->runTimeCool, magnet);
  EXPECT_EQ(panel(1)->runTimeCool, jetpack);
  EXPECT_FLOAT_EQ(panel(0)->imgProgressBar->fillAmount(), fill);

  eng::Time::setTimeScale(1.0f);
  t.seconds(0.5f);
  EXPECT_GT(panel(0)->runTimeCool, magnet);
  EXPECT_GT(panel(1)->runTimeCool, jetpack);
}

TEST_F(PanelRun, OutsideTheRunOnlyTheFlightsCount) {
  Modules::SetPanelShowItem(TypeItems::sneaker, "icons/sneaker");
  Modules::SetPanelShowItem(TypeItems::hoverbike, "icons/hoverbike");
  // Set before the first frame, so the sneaker's bar must still read exactly 0.
  Modules::statusGame = StatusGame::flyScene;
  t.seconds(0.5f);
  EXPECT_EQ(panel(0)->runTimeCool, 0);
  EXPECT_GT(panel(1)->runTimeCool, 20);
}

// A power-up picked up again while its panel is closing goes on: the panel stays and counts again
// instead of going 0.3 s later and taking the power-up with it.
TEST_F(PanelRun, PickedUpAgainWhileClosingTheBarStartsOver) {
  Modules::SetPanelShowItem(TypeItems::magnet, "icons/magnet");
  t.frames(2);
  panel(0)->RemovePanel(true);
  t.frames(3);
  EXPECT_FLOAT_EQ(panel(0)->imgProgressBar->fillAmount(), 0.0f);
  Modules::SetPanelShowItem(TypeItems::magnet, "icons/magnet");
  // Longer than the 0.3 s closing time, so a close that was not called off would have removed the
  // panel by now. The bar drains from full: after 1 s of at least 5 s it is still at about 0.8 or
  // more.
  t.seconds(1.0f);
  ASSERT_EQ(count(), 1);
  EXPECT_GT(panel(0)->runTimeCool, 40);
  EXPECT_GT(panel(0)->imgProgressBar->fillAmount(), 0.5f);
}

TEST_F(PanelRun, TheNumberShowsTheBoardsLeftOnlyOnTheHoverboard) {
  Modules::totalSkis = 5;
  Modules::SetPanelShowItem(TypeItems::hoverboard, "icons/hoverboard");
  Modules::SetPanelShowItem(TypeItems::magnet, "icons/magnet");
  // The board in use is already taken off: 5 owned shows 4. No frame has run, so the text is set
  // when the panel is made.
  EXPECT_EQ(panel(0)->gameObject().findChild("Number")->getComponent<eng::Label>()->text(), "4");
  EXPECT_EQ(panel(1)->gameObject().findChild("Number")->getComponent<eng::Label>()->text(), "");
}

}  // namespace
