#pragma once
// One weekday of the reminder's week table: whether a reminder may fall on it and at what time of
// day ("HH:MM:SS" or any date-time text whose time of day is read).
#include <string>

#include "engine/scene/field_traits.h"

struct DayOfWeek {
  std::string dayName;
  bool alowRemind = true;
  std::string time;
};

template <>
struct eng::FieldTraits<DayOfWeek> {
  static void load(DayOfWeek& out, const Json& j, LoadContext& ctx);
  static Json dump(const DayOfWeek& v);
  static void copy(DayOfWeek& to, const DayOfWeek& from, const CloneMap&) { to = from; }
};
