#include "multiplayer/online_win_bonus.h"

namespace {
struct Tier {
  int wins;
  int level;
  int coins;  // what the tier itself pays
};
constexpr Tier kTiers[] = {{3, 1, 1000}, {10, 2, 5000}, {30, 3, 10000}};
}  // namespace

OnlineWinBonus BonusForWin(int totalWin, int bonusWin) {
  OnlineWinBonus result{0, bonusWin, ""};
  // The highest tier reached pays, with every lower tier not yet paid.
  for (const Tier& tier : kTiers) {
    if (totalWin < tier.wins) break;
    if (tier.level <= bonusWin) continue;
    result.coins += tier.coins;
    result.bonusWin = tier.level;
    result.count = std::to_string(tier.wins);
  }
  return result;
}
