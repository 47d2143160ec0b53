/*
 * Converts between calendar dates and day counts with the chrono calendar, and prints dates as
 * compact text.
 */
#include "services/score/civil_date.h"

#include <chrono>
#include <cstdio>

namespace score {

long daysSinceEpoch(const CivilDate& date) {
  namespace chr = std::chrono;
  // The date is not validated: chrono carries a day past the month's end into the next month, so
  // 31 April counts as 1 May.
  const chr::year_month_day ymd{chr::year(date.year), chr::month(static_cast<unsigned>(date.month)),
                                chr::day(static_cast<unsigned>(date.day))};
  return chr::sys_days(ymd).time_since_epoch().count();
}

CivilDate dateOfDay(long days) {
  namespace chr = std::chrono;
  const chr::year_month_day ymd{chr::sys_days(chr::days(days))};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::string compactDate(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
  return text;
}

CivilDate utcToday() {
  namespace chr = std::chrono;
  // floor drops the time of day.
  return dateOfDay(chr::floor<chr::days>(chr::system_clock::now()).time_since_epoch().count());
}

}  // namespace score
