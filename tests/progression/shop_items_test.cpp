/*
 * Checks that upgrade prices grow with the level up to a cap, and that PriceText and ParseCost
 * agree, so a price written to a row can be read back unchanged.
 */
#include "progression/shop_items.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopItems, UpgradePriceDoublesFrom500AndStopsAtTheCap) {
  // The price is 500 times 2 to the level: level 9 gives exactly 256000, and level 10 would give
  // 512000 but is held at the cap.
  const int expected[] = {500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 256000};
  for (int level = 0; level <= 10; ++level) {
    const float price = shop_items::UpgradePrice(level, 256000.0f);
    EXPECT_EQ(shop_items::PriceText(price), std::to_string(expected[level])) << "level " << level;
    EXPECT_EQ(shop_items::ParseCost(shop_items::PriceText(price)), expected[level]);
  }
  // A larger cap still shows whole digits, never an exponent the row could not read back.
  EXPECT_EQ(shop_items::PriceText(shop_items::UpgradePrice(12, 1e7f)), "2048000");
}

TEST(ShopItems, OnlyPlainDigitsArePrices) {
  EXPECT_EQ(shop_items::ParseCost("1500"), 1500);
  EXPECT_EQ(shop_items::ParseCost("0"), 0);
  // "15OO" ends in two letters O, and the last text is all digits but too large for a 32-bit int.
  for (const char* broken : {"", " 1500", "1500 ", "1,500", "1.500", "-500", "+500", "15OO", "99999999999"})
    EXPECT_FALSE(shop_items::ParseCost(broken).has_value()) << '"' << broken << '"';
}

}  // namespace
