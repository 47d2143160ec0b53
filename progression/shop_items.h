#pragma once
// What the shop's rows sell, by their `codeItem`: the six upgradable power-ups with their level
// fields and savers, the single-use items with their totals, caps and savers; the upgrade price;
// and the one way a price is read back from a cost text.
#include <optional>
#include <string>
#include <string_view>

#include "localisation/all_languages.h"

namespace shop_items {

struct Upgrade {
  int* level;
  void (*save)();
  const AllLanguages::Texts* name;
};
// The power-up a row upgrades; null for a code no row sells.
const Upgrade* UpgradeOf(int codeItem);

struct SingleUse {
  int* total;
  const int* cap;
  void (*save)();
};
// Hoverboards (2), head starts (4) and score boosters (5); null for the mystery box (3) and others.
const SingleUse* SingleUseOf(int codeItem);
inline constexpr int kCodeMysteryBox = 3;

// The next level's price for a power-up at `level`: 250 × 2^(level+1), capped at `maxCost`.
float UpgradePrice(int level, float maxCost);
// The shortest decimal form of a price, as its cost text shows it ("500", "256000").
std::string PriceText(float price);
// A price written as plain decimal digits; nothing for anything else (a sign, a space, a
// separator, an empty text), so a mistyped price can never be read as a wrong or negative one.
std::optional<int> ParseCost(std::string_view text);

}  // namespace shop_items

namespace shop_items {
// True for the first purchase tried in a frame: a tap, the back key and a second click landing
// in one frame never buy twice.
bool FirstPurchaseThisFrame();
}  // namespace shop_items
