#pragma once
// Item and reward kinds: what lies on the track, what a power-up panel times, what a reward pays.
#include <array>
#include <string_view>

#include "engine/scene/field_traits.h"

enum class TypeItems : int {
  coin = 0,
  key = 1,
  sneaker = 2,
  magnet = 3,
  jetpack = 4,
  trampoline = 5,
  xpoint = 6,
  hoverboard = 7,
  scoreBooster = 8,
  headStart = 9,
  mysteryBox = 10,
  hoverbike = 11,
  balloon = 12,
  missions = 13,
  challenge = 14,
  nextGate = 15,
  roadBonus = 16,
  boxBonus = 17,
  startTunner = 18,
  endTunner = 19,
};

template <>
struct eng::EnumNames<TypeItems> {
  static constexpr std::array<std::string_view, 20> names{
      "coin",       "key",       "sneaker",   "magnet",   "jetpack",     "trampoline", "xpoint",
      "hoverboard", "scoreBooster", "headStart", "mysteryBox", "hoverbike", "balloon",  "missions",
      "challenge",  "nextGate",  "roadBonus", "boxBonus", "startTunner", "endTunner"};
};
