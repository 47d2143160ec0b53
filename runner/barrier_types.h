#pragma once
// What an obstacle does to the hero: the rule its contacts follow and the kind of crash a head-on
// contact causes. Both are authored on each obstacle and read by the hero's contact handling.
#include <array>
#include <string_view>

#include "engine/scene/field_traits.h"

// How contacts with an obstacle are classified.
//   normal      by where the contact is: landing on top, crash into the front, bump on a side
//   alwaysFall  every contact is a crash, unless the obstacle is a wall on one side
//   neverFall   from below or head-on in the hero's lane it is a landing: ramps and roofs
//   slowSpeed   every contact is a stumble, and the hero runs on
enum class TypeBarrier : int { normal = 0, alwaysFall, neverFall, slowSpeed };

template <>
struct eng::EnumNames<TypeBarrier> {
  static constexpr std::array<std::string_view, 4> names{"normal", "alwaysFall", "neverFall", "slowSpeed"};
};

// The kind of crash: which fall the hero plays and how long until the save-me offer.
//   front 1 s, back 1 s, backScene 2 s (into scenery: the cracked-glass panel), policeCatch 3 s
enum class TypeFalling : int { front = 0, back, backScene, policeCatch };

template <>
struct eng::EnumNames<TypeFalling> {
  static constexpr std::array<std::string_view, 4> names{"front", "back", "backScene", "policeCatch"};
};
