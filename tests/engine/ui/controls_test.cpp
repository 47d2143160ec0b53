// Sliders, toggles and text inputs, used through taps and drags.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test_support.h"

namespace {

// On the 480 x 800 screen: the slider spans x 140..340 at y 600, the toggle sits on 240, 400 and
// the name field spans x 90..390 at y 200.
class ControlsTest : public ::testing::Test {
 protected:
  template <class T>
  T& at(const char* path) {
    return *t.world().findPath(path)->getComponent<T>();
  }
  ClickLog& game() { return at<ClickLog>("Game"); }

  eng::testing::TestApp t{eng::testing::uiFixtures(), "Controls"};
};

TEST_F(ControlsTest, ASliderFollowsTheFingerAndReportsEveryChange) {
  auto& slider = at<eng::Slider>("Canvas/Slider");
  EXPECT_FLOAT_EQ(slider.value(), 0.6f);
  // The authored value already shows in the fill.
  EXPECT_FLOAT_EQ(at<eng::WidgetRect>("Canvas/Slider/Fill").anchorMax().x, 0.6f);

  eng::testing::drag(t, {240, 600}, {400, 600}, 4);
  EXPECT_FLOAT_EQ(slider.value(), 1.0f);  // past the end it stays at the end
  ASSERT_FALSE(game().values.empty());
  EXPECT_FLOAT_EQ(game().values.front(), 0.5f);
  EXPECT_FLOAT_EQ(game().values.back(), 1.0f);
  EXPECT_FLOAT_EQ(at<eng::WidgetRect>("Canvas/Slider/Fill").anchorMax().x, 1.0f);

  game().values.clear();
  slider.setValue(0.25f);
  slider.setValue(0.25f);
  slider.setValueWithoutNotify(0.3f);
  EXPECT_EQ(game().values, (std::vector<float>{0.25f}));
  EXPECT_FLOAT_EQ(slider.value(), 0.3f);
}

TEST_F(ControlsTest, ATapTurnsAToggleOverAndShowsItsCheckmark) {
  auto& toggle = at<eng::Toggle>("Canvas/Toggle");
  eng::GameObject* check = t.world().findPath("Canvas/Toggle/Check");
  EXPECT_FALSE(check->activeSelf());
  eng::testing::tap(t, {240, 400});
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(check->activeSelf());
  eng::testing::tap(t, {240, 400});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(game().calls, (std::vector<std::string>{"SetFlag(true)", "SetFlag(false)"}));
}

TEST_F(ControlsTest, ATextInputTakesPrintableTextUpToItsLimit) {
  auto& field = at<eng::TextInput>("Canvas/Name");
  eng::GameObject* hint = t.world().findPath("Canvas/Name/Hint");
  EXPECT_TRUE(hint->activeSelf());

  eng::testing::tap(t, {240, 200});
  ASSERT_EQ(eng::TextInput::focused(), &field);
  // Line breaks, control characters and a broken byte are dropped.
  eng::TextInput::focused()->typeText("Zo\xC3\xAB\n\x01 Ann\xFF");
  EXPECT_EQ(field.text(), "Zo\xC3\xAB Ann");
  EXPECT_EQ(at<eng::Label>("Canvas/Name/Text").text(), field.text());
  EXPECT_FALSE(hint->activeSelf());

  // Eight characters at most, however many bytes they take.
  field.typeText("abcdef");
  EXPECT_EQ(field.text(), "Zo\xC3\xAB Anna");
  field.eraseLast();
  field.eraseLast();
  field.eraseLast();
  field.eraseLast();
  field.eraseLast();
  EXPECT_EQ(field.text(), "Zo\xC3\xAB");
  field.eraseLast();
  EXPECT_EQ(field.text(), "Zo");

  field.setText("");
  EXPECT_TRUE(hint->activeSelf());
  eng::testing::tap(t, {40, 40});
  EXPECT_EQ(eng::TextInput::focused(), nullptr);
}

}  // namespace

namespace {

TEST_F(ControlsTest, TheKeyboardTypesIntoTheFocusedFieldAndTheScriptsTypeEmptiesItFirst) {
  auto& field = at<eng::TextInput>("Canvas/Name");
  eng::Input& in = eng::input();
  // Nothing has the keyboard: what is typed goes nowhere.
  in.typeText("lost");
  t.frames(1);
  EXPECT_EQ(field.text(), "");

  eng::testing::tap(t, {240, 200});
  in.typeText("Bob");
  in.typeText("by");
  t.frames(1);
  EXPECT_EQ(field.text(), "Bobby");
  in.eraseKey();
  in.eraseKey();
  t.frames(1);
  EXPECT_EQ(field.text(), "Bob");
  t.frames(1);
  EXPECT_EQ(field.text(), "Bob") << "typed text counts in its own frame only";

  EXPECT_TRUE(eng::typeIntoInputNamed("Name", "Zed"));
  EXPECT_EQ(field.text(), "Zed");
  EXPECT_EQ(eng::TextInput::focused(), &field);
  EXPECT_FALSE(eng::typeIntoInputNamed("Nobody", "x"));
  t.world().findPath("Canvas/Name")->setActive(false);
  EXPECT_FALSE(eng::typeIntoInputNamed("Name", "x")) << "a hidden field takes no typing";
}

}  // namespace
