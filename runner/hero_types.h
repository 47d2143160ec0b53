/*
 * Fixes the hero's states, clip kinds and contact sides as int enums, and pairs each with an
 * eng::EnumNames table holding the names as text. An enum and its table are tied by position
 * alone, so a new enumerator needs its string at the same place and the array size raised with it.
 * The order of TypeAniRun carries meaning as well: isRunFamily tests a range of values, so a kind
 * put between runNormal and runJumper becomes a run family.
 */
#pragma once
// The hero's state, the kinds of clip it plays (the run families among them) and the side a
// contact comes from.
#include <array>
#include <string_view>

#include "engine/scene/field_traits.h"

// The values run from 0 to 9 without a gap, which lets them serve as indices into the ten names
// below.
enum class StatusHero : int { idle = 0, run, jump, down, left, right, fall, fallA, fallB, fallC };

// Entry n is the name of value n: down is 3 and names[3] is "down". One string too many stops the
// build, but one too few leaves an empty name at the end without a word.
template <>
struct eng::EnumNames<StatusHero> {
  static constexpr std::array<std::string_view, 10> names{"idle", "run",  "jump",  "down",  "left",
                                                          "right", "fall", "fallA", "fallB", "fallC"};
};

// Kinds 2 to 10 double as the run families that pick the hero's clip set.
enum class TypeAniRun : int {
  // Counting from 0 puts runNormal at 2 and runJumper at 10, the bounds isRunFamily checks;
  // runBonus at 11 falls just outside.
  none = 0,
  idleMenu,
  runNormal,
  runMagnet,
  runSkis,
  runSkisMagnet,
  runRocket,
  runRocketMagnet,
  runCable,
  runCableMagnet,
  runJumper,
  runBonus,
  jumpNormal,
  jumpPower,
  jumpMagnet,
  jumpMagnetPower,
  jumpSkis,
  jumpSkisPower,
  jumpSkisMagnet,
  jumpSkisMagnetPower,
  fallNormal,
  fallMagnet,
  fallSkis,
  fallSkisMagnet,
  fallRocket,
  fallCable,
  fallJumper,
  moveNormalLeft,
  moveMagnetLeft,
  moveSkisLeft,
  moveSkisMagnetLeft,
  moveRocketLeft,
  moveRocketMagnetLeft,
  moveCableLeft,
  moveCableMagnetLeft,
  moveNormalRight,
  moveMagnetRight,
  moveSkisRight,
  moveSkisMagnetRight,
  moveRocketRight,
  moveRocketMagnetRight,
  moveCableRight,
  moveCableMagnetRight,
  downNormal,
  downMagnet,
  downSkis,
  downSkisMagnet,
  callSkis,
  balloonUp,
  balloonDown,
  balloonDriver,
  seeSideLeft,
  seeSideRight,
  wallLeftSkis,
  wallRightSkis,
  wallLeftSkisMagnet,
  wallRightSkisMagnet,
  dieFront,
  dieBack,
  dieBackScene,
  dieCatch,
};

// The 61 names cover values 0 (none) to 60 (dieCatch). A kind added in the middle shifts every
// later value, so its string has to go in at the same spot.
template <>
struct eng::EnumNames<TypeAniRun> {
  static constexpr std::array<std::string_view, 61> names{
      "none",           "idleMenu",           "runNormal",          "runMagnet",
      "runSkis",        "runSkisMagnet",      "runRocket",          "runRocketMagnet",
      "runCable",       "runCableMagnet",     "runJumper",          "runBonus",
      "jumpNormal",     "jumpPower",          "jumpMagnet",         "jumpMagnetPower",
      "jumpSkis",       "jumpSkisPower",      "jumpSkisMagnet",     "jumpSkisMagnetPower",
      "fallNormal",     "fallMagnet",         "fallSkis",           "fallSkisMagnet",
      "fallRocket",     "fallCable",          "fallJumper",         "moveNormalLeft",
      "moveMagnetLeft", "moveSkisLeft",       "moveSkisMagnetLeft", "moveRocketLeft",
      "moveRocketMagnetLeft", "moveCableLeft", "moveCableMagnetLeft", "moveNormalRight",
      "moveMagnetRight", "moveSkisRight",     "moveSkisMagnetRight", "moveRocketRight",
      "moveRocketMagnetRight", "moveCableRight", "moveCableMagnetRight", "downNormal",
      "downMagnet",     "downSkis",           "downSkisMagnet",     "callSkis",
      "balloonUp",      "balloonDown",        "balloonDriver",      "seeSideLeft",
      "seeSideRight",   "wallLeftSkis",       "wallRightSkis",      "wallLeftSkisMagnet",
      "wallRightSkisMagnet", "dieFront",      "dieBack",            "dieBackScene",
      "dieCatch"};
};

// Values 0 to 5, in step with the six names below.
enum class TypeCollider : int { top = 0, bottom, right, left, front, slower };

template <>
struct eng::EnumNames<TypeCollider> {
  static constexpr std::array<std::string_view, 6> names{"top", "bottom", "right", "left", "front", "slower"};
};

// The families whose clip sets have a side move, a jump, a roll and a fall of their own.
inline bool isRunFamily(TypeAniRun kind) { return kind >= TypeAniRun::runNormal && kind <= TypeAniRun::runJumper; }
