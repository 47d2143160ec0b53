/*
 * Pays a reward into the player's totals. The kind and the amount are checked before anything
 * changes; then one switch case raises the matching total in Modules through addCapped and saves
 * it. The two boost kinds also have the main page recreate its boost buttons, once the new total
 * is in place.
 */
#include "core/hub/reward_grant.h"

#include <algorithm>
#include <limits>

#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/base/log.h"

namespace reward_grant {

namespace {

constexpr long long kIntMax = std::numeric_limits<int>::max();

// total + amount, held to the cap; a total already past its cap keeps what it has.
void addCapped(int& total, long long amount, long long cap) {
  // total + amount is computed in 64 bits, so a total near the int limit does not wrap before it
  // is held to the cap. A total of 8 plus 5 with a cap of 10 gives 13, held to 10.
  const long long raised = std::min<long long>(total + amount, std::min(cap, kIntMax));
  total = int(std::max<long long>(total, raised));
}

void rebuildBoostButtons() {
  if (PageMainGame* page = PageMainGame::Current()) page->ReCreateButtonItemBuys();
}

}  // namespace

long long RoundedCoins(long long amount) {
  // Zero and negative amounts become 100 here, which is why Grant lets a negative coin amount
  // through.
  const long long raised = std::max<long long>(amount, 100);
  long long hundreds = raised / 100;
  const long long rest = raised % 100;
  if (rest > 50 || (rest == 50 && hundreds % 2 == 1)) ++hundreds;
  return hundreds * 100;
}

std::optional<int> Grant(int indexBonus, int valueBonus) {
  if (indexBonus < coins || indexBonus > scoreBoosters) {
    eng::log::warning("reward: kind {} is not in the reward table; nothing is granted", indexBonus);
    return std::nullopt;
  }
  // A reward never takes anything away (coins are raised to a hundred anyway).
  if (valueBonus < 0 && indexBonus != coins) {
    eng::log::warning("reward: amount {} of kind {} is negative; nothing is granted", valueBonus, indexBonus);
    return std::nullopt;
  }
  switch (Kind(indexBonus)) {
    case coins: {
      // The limit is the largest whole hundred an int holds, 2147483600, so the cast on return
      // keeps the value.
      const long long paid = std::min(RoundedCoins(valueBonus), kIntMax / 100 * 100);
      addCapped(Modules::totalCoin, paid, kIntMax);
      Modules::SaveCoin();
      // This is the rounded prize, even when the cap let less of it into the total.
      return int(paid);
    }
    case keys:
      addCapped(Modules::totalKey, valueBonus, kIntMax);
      Modules::SaveKey();
      break;
    case hoverboards:
      addCapped(Modules::totalSkis, valueBonus, Modules::maxHoverboard);
      Modules::SaveSkis();
      break;
    case headStarts:
      addCapped(Modules::totalHeadStart, valueBonus, Modules::maxHeadstart);
      Modules::SaveHeadStart();
      rebuildBoostButtons();
      break;
    case scoreBoosters:
      addCapped(Modules::totalScoreBooster, valueBonus, Modules::maxScorebooster);
      Modules::SaveScoreBooster();
      rebuildBoostButtons();
      break;
  }
  return valueBonus;
}

}  // namespace reward_grant
