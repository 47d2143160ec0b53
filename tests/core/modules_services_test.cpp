// The state hub's small services.
#include <gtest/gtest.h>

#include "core/modules.h"
#include "engine/prefs/prefs.h"
#include "tests/support/test_app.h"

namespace {

TEST(Modules, IntParseFastKeepsItsQuirks) {
  struct Case {
    const char* text;
    int value;
  };
  for (const Case c : {Case{"0042", 42}, Case{"", 0}, Case{"-5", -25}, Case{"100", 100}, Case{"12a", 169}})
    EXPECT_EQ(Modules::IntParseFast(c.text), c.value) << c.text;
}

TEST(Modules, PowerUpDurationsGrowWithTheUpgradeLevel) {
  Modules::ResetAllValues();
  Modules::levelUpgradeSkis = 2;
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::hoverboard), glm::vec2(16, 18));
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::jetpack), glm::vec2(5, 10));
  Modules::levelUpgradeMagnet = 10;
  EXPECT_EQ(Modules::GetTimeItemUse(TypeItems::magnet), glm::vec2(35, 40));
  EXPECT_EQ(Modules::SecondsToTimePerFrame(5), 250);
}

TEST(Modules, GetChildGameObjectFindsTheFirstMatchDepthFirst) {
  eng::testing::TestApp t;
  eng::World& w = t.world();
  eng::GameObject* hero = w.createObject("Hero");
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
  EXPECT_EQ(eng::prefs().getString("SaveSkis"), std::to_string(Modules::maxHoverboard));
}

}  // namespace
