// The first run's tutorial: each step waits for its own swipe and shows the next instruction;
// other swipes are carried out without advancing it.
#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "tests/runner/hero_fixture.h"

namespace {

using hero_testing::HeroRun;

const char* kGuidePanel = R"(, {"name": "Ui", "components": [{"class": "WidgetRoot"}], "children": [
    {"name": "PanelGameGuide", "children": [
      {"name": "TextGuide", "components": [{"class": "Label", "text": "Swipe left"}]},
      {"name": "ArrowGuide"}]}]})";

enum class Swipe { left, right, up, down };

// A swipe with the tutorial step and the text expected right after it, whether or not it was the
// swipe asked for.
struct GuideStep {
  Swipe swipe;
  int stepAfter;
  const char* textAfter;
};

TEST(HeroGuide, EachStepAdvancesOnlyOnItsOwnSwipe) {
  HeroRun run(kGuidePanel);
  eng::GameObject* panel = run.world().findPath("Ui/PanelGameGuide");
  ASSERT_NE(panel, nullptr);
  Modules::panelGameGuide = panel;
  Modules::gameGuide = "YES";
  Modules::stepGuide = 0;
  const auto text = [&] { return panel->findChild("TextGuide")->getComponent<eng::Label>()->text(); };
  eng::GameObject* arrow = panel->findChild("ArrowGuide");

  // Swipes come in pairs, first a wrong one and then the one asked for, with an extra swipe after
  // the last step. The side swipes alternate right and left, so the hero only moves between lanes
  // 0 and 1 and no swipe asks for a lane beyond the track.
  const GuideStep steps[] = {
      {Swipe::right, 0, "Swipe left"},         {Swipe::left, 1, "Swipe right"},
      {Swipe::up, 1, "Swipe right"},           {Swipe::right, 2, "Swipe up to jump"},
      {Swipe::down, 2, "Swipe up to jump"},    {Swipe::up, 3, "Swipe down to roll"},
      {Swipe::left, 3, "Swipe down to roll"},  {Swipe::down, 4, "Double tap to\nuse <color=lime>HOVERBOARD</color>"},
      {Swipe::up, 4, "Double tap to\nuse <color=lime>HOVERBOARD</color>"},
  };
  // Runs parallel to steps, one angle for each row, so the two must be changed together. The last
  // two entries are not compared, because the tutorial has reached step 4 by then.
  const float arrowAfter[] = {0, 180, 180, 270, 270, 90, 90, 90, 90};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    HeroController& hero = run.hero();
    switch (steps[i].swipe) {
      case Swipe::left: hero.MoveLeft(true); break;
      case Swipe::right: hero.MoveRight(true); break;
      case Swipe::up: hero.MoveUp(true); break;
      case Swipe::down: hero.MoveDown(true); break;
    }
    EXPECT_EQ(Modules::stepGuide, steps[i].stepAfter);
    EXPECT_EQ(text(), steps[i].textAfter);
    if (Modules::stepGuide < 4) {
      EXPECT_NEAR(arrow->transform().localEulerAngles().z, arrowAfter[i], 0.01f);
    }
    // Each swipe has to start from the plain run; otherwise it would be queued behind the
    // unfinished move.
    ASSERT_TRUE(run.untilRunning(2.0f));
  }
  // Step 4 asks for a double tap, which has no direction to point in, and the arrow is hidden.
  EXPECT_FALSE(arrow->activeSelf());
}

}  // namespace
