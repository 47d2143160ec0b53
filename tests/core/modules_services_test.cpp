// The state hub's small services.
#include <gtest/gtest.h>

#include <limits>

#include "core/hub/modules.h"
#include "engine/prefs/prefs.h"
#include "tests/support/test_app.h"

namespace {

// Checks the hub's helpers one at a time: reading numbers from text, setting fields by name,
// power-up durations, rewards, searching and changing the object tree, and the reset between runs.
// The hub is static and these tests have no shared fixture, so a test that depends on hub values
// calls ResetAllValues first, and what it sets stays until the next reset. Tests that build
// objects create a TestApp before anything else, because its world owns them.
TEST(Modules, IntParseFastKeepsItsQuirks) {
  struct Case {
    const char* text;
    int value;
  };
  // Each character adds its distance from '0' to ten times the result so far, with no check that
  // it is a digit. '-' counts as -3, so "-5" gives -3 * 10 + 5 = -25; 'a' counts as 49, so "12a"
  // gives 120 + 49 = 169.
  for (const Case c : {Case{"0042", 42}, Case{"", 0}, Case{"-5", -25}, Case{"100", 100}, Case{"12a", 169},
                       Case{"2147483647", 2147483647}, Case{"000000000000042", 42}})
    EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
}

TEST(Modules, IntParseFastStopsAtTheEndsOfIntInsteadOfWrappingRound) {
  struct Case {
    const char* text;
    int value;
  };
  constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
  // "-2147483648" ends at the lowest int by overflow, not by being read as that number: the
  // leading -3 grows to about -27.9 billion. In "9999999999-" the last character takes away 3,
  // which must not pull the result off the top.
  for (const Case c : {Case{"99999999999", most}, Case{"2147483648", most}, Case{"99999999999999999999999", most},
                       Case{"-99999999999", least}, Case{"-2147483648", least}, Case{"9999999999-", most}})
    EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
}

TEST(Modules, ScriptsSetOnlyValuesTheFieldHolds) {
  Modules::ResetAllValues();
  struct Case {
    const char* field;
    const char* value;
    bool taken;
  };
  // Whole-number fields refuse fractions as well as values too large for int. For the float field,
  // 1e39 is past the largest float, about 3.4e38, and infinities and nan are refused too.
  for (const Case c : {Case{"coinPlayer", "12", true}, Case{"coinPlayer", "-7", true},
                       Case{"coinPlayer", "99999999999", false}, Case{"coinPlayer", "2.5", false},
                       Case{"coinPlayer", "nan", false}, Case{"coinPlayer", "inf", false},
                       Case{"speedGame", "1.5", true}, Case{"speedGame", "1e39", false},
                       Case{"speedGame", "-inf", false}, Case{"speedGame", "nan", false}}) {
    std::string error;
    EXPECT_EQ(Modules::SetFromText(c.field, c.value, error), c.taken) << c.field << " " << c.value;
    if (!c.taken)
      EXPECT_EQ(error.find(std::string("Modules.") + c.field + " cannot take \"" + c.value + "\"; it takes"), 0u)
          << error;
  }
  // The refused values came after "-7" and "1.5", so finding these two still in place shows that a
  // refusal leaves the field as it was.
  EXPECT_EQ(Modules::coinPlayer, -7);
  EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
}

TEST(Modules, PowerUpDurationsGrowWithTheUpgradeLevel) {
  Modules::ResetAllValues();
  Modules::levelUpgradeSkis = 2;
  // A level adds 3 s to both ends of the range: the hoverboard's 10 to 12 s becomes 16 to 18 s at
  // level 2. The jetpack does not follow the skis level and keeps 5 to 10 s.
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::hoverboard), glm::vec2(16, 18));
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::jetpack), glm::vec2(5, 10));
  Modules::levelUpgradeMagnet = 10;
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), glm::vec2(35, 40));
  // Timers count 50 steps a second, so 5 s is 250.
  EXPECT_EQ(Modules::SecondsToTimePerFrame(5), 250);
}

TEST(Modules, GetChildGameObjectFindsTheFirstMatchDepthFirst) {
  eng::testing::TestApp t;
  eng::World& w = t.world();
  eng::GameObject* hero = w.createObject("Hero");
  // Body is created before the second Skis, so a depth-first search goes down Body and Spine and
  // meets this one first. A breadth-first search would return the hero's direct child instead.
  eng::GameObject* deep = w.createObject("Skis", w.createObject("Spine", w.createObject("Body", hero)));
  w.createObject("Skis", hero);
  EXPECT_EQ(Modules::GetChildGameObject(hero, "Skis"), deep);
  EXPECT_EQ(Modules::GetChildGameObject(hero, "Nothing"), nullptr);
  EXPECT_EQ(Modules::GetChildGameObject(nullptr, "Skis"), nullptr);
}

TEST(Modules, RewardVideosGrantKeysOrHoverboards) {
  eng::testing::TestApp t;
  Modules::ResetAllValues();
  Modules::itemBonusViewAds = "Key";
  for (int i = 0; i < 20; ++i) {
    const int before = Modules::totalKey;
    Modules::RewardKeysSkis();
    EXPECT_EQ(Modules::totalKey, before + 1);
  }
  Modules::itemBonusViewAds = "Skis";
  bool sawTwo = false;
  // The amount is drawn anew on each call, so one call can only show the range, and many are
  // needed to see a two. The loop may add up to 80 boards; maxHoverboard has to leave room for
  // them, or a capped reward would add 0 and fail here.
  for (int i = 0; i < 40; ++i) {
    const int before = Modules::totalSkis;
    Modules::RewardKeysSkis();
    const int added = Modules::totalSkis - before;
    EXPECT_TRUE(added == 1 || added == 2);
    sawTwo |= added == 2;
  }
  EXPECT_TRUE(sawTwo);
  Modules::totalSkis = Modules::maxHoverboard;
  Modules::RewardKeysSkis();
  EXPECT_EQ(Modules::totalSkis, Modules::maxHoverboard);
  // The total is written to the preferences even when the cap leaves it unchanged.
  EXPECT_EQ(eng::prefs().getString("SaveSkis"), std::to_string(Modules::maxHoverboard));
}

}  // namespace

#include "core/hub/item_add_hero.h"

namespace {

TEST(Modules, ItemModelsAttachToTheHerosPartForItsBody) {
  eng::testing::TestApp t;
  eng::World& w = t.world();
  eng::GameObject* hero = w.createObject("Hero");
  // The hero stands away from the origin so that a model placed in world space instead of relative
  // to the foot would show up in the position check below.
  hero->transform().setLocalPosition({5, 0, 0});
  eng::GameObject* foot = w.createObject("FootL", w.createObject("Legs", hero));
  eng::GameObject* board = w.createObject("Board");
  board->transform().setLocalScale({2, 2, 2});
  auto* attach = board->addComponent<ItemAddHero>();
  // Each entry names a body code, the part to attach to, then position, rotation and scale. The
  // entry for "001" comes second, so taking the first one without comparing codes would fail.
  attach->setupItem = {SetupItemBody{"002", "Hand", {}, {}, {1, 1, 1}},
                       SetupItemBody{"001", "FootL", {0, -0.5f, 0}, {0, 90, 0}, {0.5f, 1, 1}}};

  // The model takes the name given here, and hiding or removing it later finds it by that name
  // under the hero.
  eng::GameObject* skis = Modules::SetModelUseItem(hero, "001", board, "Skis", true);
  ASSERT_NE(skis, nullptr);
  EXPECT_EQ(skis->name(), "Skis");
  EXPECT_EQ(skis->parent(), foot);
  EXPECT_EQ(skis->transform().localPosition(), glm::vec3(0, -0.5f, 0));
  EXPECT_NEAR(skis->transform().localEulerAngles().y, 90.0f, 1e-3f);
  // The entry's scale multiplies the model's own, axis by axis: (2, 2, 2) times (0.5, 1, 1) is (1,
  // 2, 2).
  EXPECT_EQ(skis->transform().localScale(), glm::vec3(1, 2, 2));

  EXPECT_EQ(Modules::SetModelUseItem(hero, "003", board, "Skis", true), nullptr);  // no attachment for the body
  EXPECT_EQ(Modules::SetModelUseItem(hero, "002", board, "Skis", true), nullptr);  // the hero has no hand
  EXPECT_EQ(Modules::HideModelUseItem(hero, "Skis"), skis);
  EXPECT_FALSE(skis->activeSelf());
  Modules::RemoveModelUseItem(hero, "Skis");
  // No frame has run since the removal, so the model must be gone from the hero's tree at once,
  // not at the end of the frame.
  EXPECT_EQ(Modules::GetChildGameObject(hero, "Skis"), nullptr);
  EXPECT_EQ(Modules::HideModelUseItem(hero, "Skis"), nullptr);
}

}  // namespace

#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace {

TEST(Modules, TheRunResetClearsTheRunAndPreparesTheTutorial) {
  eng::testing::TestApp t;
  eng::World& w = t.world();
  Modules::ResetAllValues();
  // Everything from here to the reset is set away from its starting value, so a field the reset
  // forgets is noticed.
  Modules::statusGame = StatusGame::over;
  Modules::coinPlayer = 40;
  Modules::scorePlayer = 812.0f;
  Modules::xPointPlayer = 3;
  Modules::useMagnet = Modules::useSkis = true;
  Modules::speedGame = 1.4f;
  Modules::pitchCoin = 0.83f;

  eng::GameObject* hud = w.createObject("Hud");
  Modules::panelCrackGlass = w.createObject("PanelCrackGlass", hud);
  Modules::panelHighScoreNow = w.createObject("PanelHighScoreNow", hud);
  Modules::containMesItems = w.createObject("ContainMesItems", hud);
  // Stands for a timer panel left over from the last run; the reset must empty the container but
  // keep the container itself.
  w.createObject("MagnetPanel", Modules::containMesItems.get());
  Modules::textXPointPlay = w.createObject("TextXPoint", hud)->addComponent<eng::Label>();
  eng::GameObject* guide = w.createObject("PanelGameGuide", hud);
  auto* guideText = w.createObject("TextGuide", guide)->addComponent<eng::Label>();
  // The guide starts in the wrong state on purpose: text hidden, arrow turned by 90 degrees, icon
  // showing. The reset has to put all three right for the first step, "Swipe left".
  guideText->gameObject().setActive(false);
  w.createObject("ArrowGuide", guide)->transform().setLocalEulerAngles({0, 0, 90});
  auto* icon = w.createObject("IconItemBuy", guide)->addComponent<eng::Picture>();
  Modules::panelGameGuide = guide;

  Modules::ResetGame();
  EXPECT_EQ(Modules::statusGame, StatusGame::menu);
  EXPECT_EQ(Modules::coinPlayer, 0);
  EXPECT_EQ(Modules::scorePlayer, 0.0f);
  EXPECT_EQ(Modules::xPointPlayer, 1);
  EXPECT_FALSE(Modules::useMagnet || Modules::useSkis);
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
  EXPECT_FLOAT_EQ(Modules::pitchCoin, 0.95f);
  EXPECT_FALSE(Modules::panelCrackGlass->activeSelf());
  EXPECT_FALSE(Modules::panelHighScoreNow->activeSelf());
  EXPECT_EQ(Modules::containMesItems->childCount(), 0);
  EXPECT_EQ(Modules::textXPointPlay->text(), "x1");
  EXPECT_TRUE(guideText->gameObject().activeSelf());
  EXPECT_EQ(guideText->text(), "Swipe left");
  EXPECT_NEAR(guide->findChild("ArrowGuide")->transform().localEulerAngles().z, 0.0f, 1e-3f);
  EXPECT_FALSE(icon->enabled());

  // Panels the scene does not have yet are skipped.
  Modules::ResetAllValues();
  Modules::ResetGame();
}

}  // namespace

#include "engine/render/mesh_renderer.h"

namespace {

// Switches the renderer on the given object and on everything below it, at any depth. A listed
// name spares its whole branch: Board is not listed itself but stays on because it hangs under
// Skis.
TEST(Modules, SetAllRendererLeavesTheListedBranchesAlone) {
  eng::testing::TestApp t;
  eng::World& w = t.world();
  eng::GameObject* hero = w.createObject("Hero");
  auto* body = hero->addComponent<eng::MeshRenderer>();
  eng::GameObject* arm = w.createObject("Arm", hero);
  auto* armMesh = arm->addComponent<eng::MeshRenderer>();
  auto* hand = w.createObject("Hand", arm)->addComponent<eng::MeshRenderer>();
  eng::GameObject* skis = w.createObject("Skis", hero);
  auto* board = w.createObject("Board", skis)->addComponent<eng::MeshRenderer>();
  Modules::SetAllRenderer(hero, {"Skis"}, false);
  EXPECT_FALSE(body->enabled());
  EXPECT_FALSE(armMesh->enabled());
  EXPECT_FALSE(hand->enabled());
  EXPECT_TRUE(board->enabled());
  Modules::SetAllRenderer(hero, {}, true);
  EXPECT_TRUE(hand->enabled());
}

}  // namespace
