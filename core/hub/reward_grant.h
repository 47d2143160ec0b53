#pragma once
// The shared reward table: what a reward of each kind adds to the player's totals. Missions,
// challenges, the bonus road's chest and the mystery box pay through it, with or without the
// reward panel that shows the prize.
#include <optional>

namespace reward_grant {

// Reward kinds, which also index the reward pictures (Modules::listIconBonus).
enum Kind : int { coins = 0, keys = 1, hoverboards = 2, headStarts = 3, scoreBoosters = 4 };

// Coins are paid in whole hundreds, at least one: 40 pays 100, 150 pays 200, 250 pays 200 (halves
// go to the even hundred), 1049 pays 1000.
long long RoundedCoins(long long amount);

// Adds the reward to its total, within the total's cap and never past the largest int, and saves
// that total at once. Head starts and score boosters also rebuild the run's boost buttons. The
// amount the prize reads (the rounded coins, otherwise the amount given), or nothing for a kind
// outside the table or a negative amount, which grant nothing.
std::optional<int> Grant(int indexBonus, int valueBonus);

}  // namespace reward_grant
