/*
 * Maps row codes to the hub's counters, caps and savers, and keeps the price rules in one place.
 * The table entries hold pointers, so a caller reads and changes the live value in place and must
 * then call `save` itself. Prices leave as text through UpgradePrice and PriceText and come back
 * through ParseCost, so the two text forms have to stay compatible.
 */
#include "progression/shop_items.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/hub/modules.h"
#include "engine/time/clock.h"

namespace shop_items {

// The position in this table is the row code, so reordering the entries would make rows sell a
// different power-up.
const Upgrade* UpgradeOf(int codeItem) {
  static const Upgrade kUpgrades[] = {
      {&Modules::levelUpgradeRocket, &Modules::SaveLevelRocket, &AllLanguages::shopJetpack},
      {&Modules::levelUpgradePower, &Modules::SaveLevelPower, &AllLanguages::shopSneaker},
      {&Modules::levelUpgradeMagnet, &Modules::SaveLevelMagnet, &AllLanguages::shopCoinMagnet},
      {&Modules::levelUpgradeXPoint, &Modules::SaveLevelXPoint, &AllLanguages::shop2xMultiplier},
      {&Modules::levelUpgradeCable, &Modules::SaveLevelCable, &AllLanguages::shopHoverbike},
      {&Modules::levelUpgradeSkis, &Modules::SaveLevelSkis, &AllLanguages::shopHoverboard},
  };
  return codeItem >= 0 && codeItem < int(std::size(kUpgrades)) ? &kUpgrades[codeItem] : nullptr;
}

const SingleUse* SingleUseOf(int codeItem) {
  static const SingleUse kHoverboard{&Modules::totalSkis, &Modules::maxHoverboard, &Modules::SaveSkis};
  static const SingleUse kHeadStart{&Modules::totalHeadStart, &Modules::maxHeadstart, &Modules::SaveHeadStart};
  static const SingleUse kBooster{&Modules::totalScoreBooster, &Modules::maxScorebooster, &Modules::SaveScoreBooster};
  switch (codeItem) {
    case 2: return &kHoverboard;
    case 4: return &kHeadStart;
    case 5: return &kBooster;
    default: return nullptr;
  }
}

// Level 0 costs 250 × 2 = 500 and level 9 costs 250 × 1024 = 256000; a cap of 256000 holds the
// price there for higher levels.
float UpgradePrice(int level, float maxCost) {
  return std::min(250.0f * std::exp2(float(level + 1)), maxCost);
}

std::string PriceText(float price) {
  char buffer[32];
  // Fixed notation is required: the default form may write 100000 as "1e+05", which ParseCost
  // refuses.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, price, std::chars_format::fixed).ptr;
  return std::string(buffer, end);
}

std::optional<int> ParseCost(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int value = 0;
  // The digit test has already refused a minus sign, which from_chars would accept; what can still
  // fail here is a number too large for int, such as 99999999999.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace shop_items

namespace shop_items {
// Asking uses up the frame's turn even if the purchase then fails. The stored frame is shared by
// all callers, so two different rows cannot both get true in one frame.
bool FirstPurchaseThisFrame() {
  static std::int64_t lastFrame = -1;
  const std::int64_t frame = eng::Time::frameCount();
  if (frame == lastFrame) return false;
  lastFrame = frame;
  return true;
}
}  // namespace shop_items
