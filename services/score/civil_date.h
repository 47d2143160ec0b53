#pragma once
// A calendar day, as the daily mission and challenge are drawn by.
#include <string>

namespace score {

struct CivilDate {
  int year = 1970;
  int month = 1;
  int day = 1;
};

// Days since 1970-01-01 (negative before it).
long daysSinceEpoch(const CivilDate& date);
// The date `days` after 1970-01-01.
CivilDate dateOfDay(long days);
// "yyyymmdd".
std::string compactDate(const CivilDate& date);
// Today's date in UTC, so servers on either side of midnight agree on one day.
CivilDate utcToday();

}  // namespace score
