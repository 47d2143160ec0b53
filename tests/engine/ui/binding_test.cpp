// Method bindings in content: checked when they load, carried into clones.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

// A scene whose one button has `binding` as its onClick, loaded into a world of its own.
void loadButtonBoundTo(const std::string& binding) {
  const auto dir = eng::testing::freshTempDir("binding");
  std::filesystem::create_directories(dir / "scenes");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Content reads it. The binding goes in as raw JSON, which lets a case pass an object, a
  // bare string or null.
  std::ofstream(dir / "scenes" / "Menu.json") << R"({"objects": [
    {"name": "Game", "components": [{"class": "ClickLog"}]},
    {"name": "Canvas", "components": [{"class": "WidgetRoot"}], "children": [
      {"name": "Play", "components": [{"class": "WidgetRect"}, {"class": "Button", "onClick": )"
                                              << binding << "}]}]}]}";
  // The world lasts only for this call, so callers learn nothing but whether loading threw.
  eng::World world;
  eng::Content content(dir);
  content.loadTemplates(world);
  content.loadScene(world, "Menu");
}

struct BrokenBinding {
  const char* binding;
  const char* problem;
};

// Each case breaks one thing, and the problem text is compared whole, so changing the wording of a
// message means changing it here too.
const BrokenBinding kBroken[] = {
    {R"({"target": "Game", "method": "ClickPlayGmae"})",
     R"(method: no behaviour of "Game" has a method "ClickPlayGmae" (its behaviours: ClickLog))"},
    {R"({"target": "Gmae", "method": "ClickPlayGame"})", R"(target: no object at the path "Gmae")"},
    {R"({"method": "ClickPlayGame"})", "target: expected the path of the object whose behaviour has the method"},
    {R"({"target": "Game"})", "method: expected the name of the method to call, in quotes"},
    {R"({"target": "Game", "method": "ClickPlayGame", "argument": [true]})",
     "argument: expected true or false, a number or a text"},
    {R"({"target": "Game", "method": "ClickPlayGame", "arg": true})",
     R"(unknown key "arg"; a binding takes target, method and argument)"},
    {R"("ClickPlayGame")", R"(expected {"target": PATH, "method": NAME, "argument": VALUE})"},
};

TEST(Binding, ABrokenBindingStopsTheLoadNamingFilePlaceAndProblem) {
  for (const BrokenBinding& c : kBroken) {
    SCOPED_TRACE(c.binding);
    // The error is caught by hand because its file, place and problem are each checked. A load
    // that succeeds falls through to ADD_FAILURE, and the loop goes on with the next case.
    try {
      loadButtonBoundTo(c.binding);
      ADD_FAILURE() << "loaded";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.file(), "scenes/Menu.json");
      // Counted from zero: object 1 is Canvas, its child 0 is Play, and component 1 is the Button
      // after the WidgetRect.
      EXPECT_EQ(e.jsonPath(), "/objects/1/children/0/components/1/onClick");
      EXPECT_EQ(e.problem(), c.problem);
    }
  }
  // A correct binding in the same scene must load, which shows that the failures above come from
  // the binding alone. A null one is accepted as well.
  EXPECT_NO_THROW(loadButtonBoundTo(R"({"target": "Game", "method": "ClickPlayGame", "argument": true})"));
  EXPECT_NO_THROW(loadButtonBoundTo("null"));
}

TEST(Binding, ACloneOfARowCallsItsOwnCopy) {
  eng::testing::TestApp t(eng::testing::uiFixtures(), "Empty");
  eng::GameObject* row = t.world().createObject("Row");
  auto* log = row->addComponent<ClickLog>();
  eng::GameObject* button = t.world().createObject("Button", row);
  // The target is the button's own parent, so it lies inside the tree that is cloned below.
  button->addComponent<eng::Button>()->setOnClick(row, "ButtonClick", std::string("row"));

  eng::GameObject* copy = t.world().instantiateLocal(*row, nullptr);
  auto* copied = copy->findChild("Button")->getComponent<eng::Button>();
  // A reference to an object within the cloned tree must be moved to its counterpart in the copy;
  // kept as it was, a click on the copy would reach the first row.
  EXPECT_EQ(copied->onClick().target.get(), copy);
  copied->click();
  // Both logs are checked: the original stays empty, and the copy gets the call with its text
  // argument carried over.
  EXPECT_TRUE(log->calls.empty());
  EXPECT_EQ(copy->getComponent<ClickLog>()->calls, (std::vector<std::string>{"ButtonClick(row)"}));
}

}  // namespace
