/*
 * Reads and writes one weekday entry as a JSON object. Loading is strict about unknown keys, but
 * an absent key leaves the member as it was.
 */
#include "bridges/day_of_week.h"

void eng::FieldTraits<DayOfWeek>::load(DayOfWeek& out, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"dayName\", \"alowRemind\", \"time\"}");
  for (const auto& [key, value] : j.items()) {
    try {
      if (key == "dayName") FieldTraits<std::string>::load(out.dayName, value, ctx);
      else if (key == "alowRemind") FieldTraits<bool>::load(out.alowRemind, value, ctx);
      else if (key == "time") FieldTraits<std::string>::load(out.time, value, ctx);
      else throw FieldError("unknown key; a weekday takes dayName, alowRemind, time");
    } catch (const FieldError& e) {
      // Puts the key in front, so the message names the member at fault; the unknown-key error
      // passes through here too.
      throw FieldError(key + ": " + e.what());
    }
  }
}

eng::Json eng::FieldTraits<DayOfWeek>::dump(const DayOfWeek& v) {
  return Json{{"dayName", v.dayName}, {"alowRemind", v.alowRemind}, {"time", v.time}};
}
