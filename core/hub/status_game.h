#pragma once
// The one game state that every per-frame behaviour tests first.
#include <array>
#include <string_view>

#include "engine/scene/field_traits.h"

enum class StatusGame : int { menu = 0, start = 1, play = 2, pause = 3, flyScene = 4, over = 5, bonusEffect = 6, stop = 7 };

template <>
struct eng::EnumNames<StatusGame> {
  static constexpr std::array<std::string_view, 8> names{"menu",     "start", "play",        "pause",
                                                         "flyScene", "over",  "bonusEffect", "stop"};
};
