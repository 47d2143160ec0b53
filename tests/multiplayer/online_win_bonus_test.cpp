/*
 * Checks BonusForWin over a table of win totals and tiers already paid, comparing the coins, the
 * tier to store next and the count text.
 */
#include <gtest/gtest.h>

#include "multiplayer/online_win_bonus.h"

namespace {

TEST(OnlineWinBonus, EachTierIsPaidOnceAndASkippedTierWithTheNext) {
  struct Case {
    int totalWin, bonusWin;
    int coins, bonusWinAfter;
    const char* count;
  };
  // Ten wins from tier 0 pay 1000 + 5000 = 6000, but from tier 1 only 5000. A stored tier above
  // what the wins reach, as in {2, 3}, is kept.
  const Case cases[] = {
      {1, 0, 0, 0, ""},       {2, 3, 0, 3, ""},       {3, 0, 1000, 1, "3"},  {4, 1, 0, 1, ""},
      {9, 0, 1000, 1, "3"},   {10, 0, 6000, 2, "10"}, {10, 1, 5000, 2, "10"}, {29, 2, 0, 2, ""},
      {12, 3, 0, 3, ""},      {30, 0, 16000, 3, "30"}, {30, 1, 15000, 3, "30"}, {31, 2, 10000, 3, "30"},
      {100, 3, 0, 3, ""},
  };
  for (const Case& c : cases) {
    const OnlineWinBonus bonus = BonusForWin(c.totalWin, c.bonusWin);
    EXPECT_EQ(bonus.coins, c.coins) << c.totalWin << " wins after tier " << c.bonusWin;
    EXPECT_EQ(bonus.bonusWin, c.bonusWinAfter) << c.totalWin << " wins after tier " << c.bonusWin;
    EXPECT_EQ(bonus.count, c.count) << c.totalWin << " wins after tier " << c.bonusWin;
  }
}

}  // namespace
