/*
 * Holds the hub's general helpers: resetting its values, converting and parsing numbers, working
 * out power-up times, finding and layering scene objects, and paying a bonus of boards or keys.
 * They hardly call one another and meet instead in the shared values of Modules. GetTimeItemUse
 * combines base times with upgrade levels, and RewardKeysSkis changes a total and saves it
 * straight away.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/hub/modules.h"
#include "engine/scene/layers.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

void Modules::ResetAllValues() {
// The field list is expanded with this macro, so a value added to the list is reset without a
// change here. The braces give each field its own scope, letting every expansion reuse the name
// fresh.
#define VELLORAN_RESET_FIELD(type, name, init) \
  {                                             \
    type fresh = init;                          \
    name = std::move(fresh);                    \
  }
  VELLORAN_MODULES_VALUES(VELLORAN_RESET_FIELD)
#undef VELLORAN_RESET_FIELD
}

// The cast drops any part of a step: with a fixed step of 0.02, 3 seconds give 150, and with 0.03,
// 1 second gives 33.
int Modules::SecondsToTimePerFrame(int seconds) { return int(float(seconds) / eng::Time::fixedDeltaTime()); }

int Modules::IntParseFast(std::string_view value) {
  // Summed wide and held to int at every digit, so a long text stops at the nearest end of the
  // range instead of wrapping round; once there, further digits keep it there.
  constexpr std::int64_t lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  // Starting from 0 makes empty text give 0. Characters are not checked, so the caller must pass
  // plain digits: "407" goes 4, 40, 407.
  std::int64_t result = 0;
  for (char c : value) result = std::clamp<std::int64_t>(result * 10 + (c - '0'), lowest, highest);
  return int(result);
}

glm::vec2 Modules::GetTimeItemUse(TypeItems codeItem) {
  glm::vec2 base;
  int level;
  switch (codeItem) {
    case TypeItems::sneaker: base = timeUsePower, level = levelUpgradePower; break;
    case TypeItems::magnet: base = timeUseMagnet, level = levelUpgradeMagnet; break;
    case TypeItems::jetpack: base = timeUseRocket, level = levelUpgradeRocket; break;
    case TypeItems::xpoint: base = timeUseXPoint, level = levelUpgradeXPoint; break;
    case TypeItems::hoverbike: base = timeUseCable, level = levelUpgradeCable; break;
    default: base = timeUseSkis, level = levelUpgradeSkis; break;
  }
  // The level adds the same amount to both components: a base of (10, 12) with 2 per level at
  // level 3 gives (16, 18).
  return base + glm::vec2(timeAddPerLevel * float(level));
}

eng::GameObject* Modules::GetChildGameObject(eng::GameObject* obj, std::string_view name) {
  return obj ? obj->findDescendant(name) : nullptr;
}

void Modules::SetLayer(eng::GameObject* parent, std::string_view layerName, bool includeChildren) {
  if (!parent) return;
  const int layer = eng::layers::byName(layerName);
  // A negative index means the name matched no layer, and the objects keep the layer they have.
  if (layer < 0) return;
  parent->setLayer(layer);
  if (includeChildren)
    for (int i = 0; i < parent->childCount(); ++i) SetLayer(parent->child(i), layerName, true);
}

void Modules::RewardKeysSkis() {
  auto draw = [](glm::vec2 range) {
    // The range ends are floats and are rounded to whole numbers before the draw.
    return eng::random().range(int(std::nearbyint(range.x)), int(std::nearbyint(range.y)));
  };
  if (itemBonusViewAds == "Skis") {
    // Boards are capped at maxHoverboard, so a draw may pay out in part; keys have no cap here.
    totalSkis = std::min(totalSkis + draw(numberSkisBonus), maxHoverboard);
    SaveSkis();
  } else if (itemBonusViewAds == "Key") {
    totalKey += draw(numberKeyBonus);
    SaveKey();
  }
}
