/*
 * Turns calendar fields into one count of milliseconds since 1970 and back. Shifts and differences
 * work on that count, so carries across days, months and leap years fall out of the conversion
 * back to fields. Text is read digit by digit at fixed places and then handed to fromParts, which
 * applies the range checks of isValid.
 */
#include "engine/device/local_date_time.h"

#include <cmath>

#include <fmt/format.h>

namespace eng {
namespace {

constexpr std::int64_t msPerDay = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // lets one formula give the month offsets.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years, so yoe stays in 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 2000-03-01 has era 5 and doe 0, giving 5 * 146097 - 719468 = 11017.
  return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Leap days are taken out before dividing by 365; the era's last day, 146096, becomes 145999 and
  // stays in year 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = int(doy - (153 * mp + 2) / 5 + 1);
  month = int(mp < 10 ? mp + 3 : mp - 9);
  year = int(yoe + era * 400 + (month <= 2));
}

// Reads exactly `count` decimal digits at `pos`.
bool digits(std::string_view text, std::size_t pos, std::size_t count, int& value) {
  // On failure value may be untouched or half read, so callers use it only after true.
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

bool LocalDateTime::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int LocalDateTime::daysInMonth(int year, int month) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool LocalDateTime::isValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 &&
         millisecond >= 0 && millisecond <= 999;
}

std::optional<LocalDateTime> LocalDateTime::fromParts(int year, int month, int day, int hour, int minute,
                                                      int second, int millisecond) {
  LocalDateTime t{year, month, day, hour, minute, second, millisecond};
  if (!t.isValid()) return std::nullopt;
  return t;
}

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view text) {
  // YYYY-MM-DDTHH:MM:SS
  // 0123456789012345678
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  int y, mo, d, h, mi, s;
  if (!digits(text, 0, 4, y) || !digits(text, 5, 2, mo) || !digits(text, 8, 2, d) || !digits(text, 11, 2, h) ||
      !digits(text, 14, 2, mi) || !digits(text, 17, 2, s))
    return std::nullopt;
  return fromParts(y, mo, d, h, mi, s);
}

std::optional<LocalDateTime> LocalDateTime::parseTimeOfDay(std::string_view text, const LocalDateTime& onDay) {
  // The date in a full text is dropped but must still be valid.
  if (auto full = parse(text)) {
    LocalDateTime t = onDay;
    t.hour = full->hour;
    t.minute = full->minute;
    t.second = full->second;
    t.millisecond = 0;
    return t;
  }
  // H:MM, HH:MM, H:MM:SS, HH:MM:SS
  std::size_t colon = text.find(':');
  // This also rejects a text without a colon, as npos is neither 1 nor 2.
  if (colon != 1 && colon != 2) return std::nullopt;
  int h, mi, s = 0;
  if (!digits(text, 0, colon, h) || !digits(text, colon + 1, 2, mi)) return std::nullopt;
  // Index just past the minutes: "9:05" ends here at 4, while "9:05:30" has exactly three more
  // characters.
  std::size_t end = colon + 3;
  if (text.size() == end + 3) {
    if (text[end] != ':' || !digits(text, end + 1, 2, s)) return std::nullopt;
  } else if (text.size() != end) {
    return std::nullopt;
  }
  auto t = fromParts(onDay.year, onDay.month, onDay.day, h, mi, s);
  return t;
}

int LocalDateTime::weekday() const {
  // 1970-01-01 was a Thursday (4).
  std::int64_t days = daysFromCivil(year, month, day);
  // The remainder is negative before 1970, hence the + 7: day -1 gives (-1 + 7 + 4) % 7 = 3, a
  // Wednesday.
  return int(((days % 7) + 7 + 4) % 7);
}

std::string LocalDateTime::toString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::int64_t LocalDateTime::toMilliseconds() const {
  return daysFromCivil(year, month, day) * msPerDay +
         ((std::int64_t(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

LocalDateTime LocalDateTime::fromMilliseconds(std::int64_t ms) {
  // Rounds down, so rest is never negative: -1 ms gives day -1 and rest 86399999, which is
  // 23:59:59.999 on 1969-12-31.
  std::int64_t days = ms >= 0 ? ms / msPerDay : -((-ms + msPerDay - 1) / msPerDay);
  std::int64_t rest = ms - days * msPerDay;
  LocalDateTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.millisecond = int(rest % 1000);
  rest /= 1000;
  t.second = int(rest % 60);
  rest /= 60;
  t.minute = int(rest % 60);
  t.hour = int(rest / 60);
  return t;
}

double LocalDateTime::secondsUntil(const LocalDateTime& later) const {
  // Subtracting as integers first keeps the difference exact to the millisecond.
  return double(later.toMilliseconds() - toMilliseconds()) / 1000.0;
}

LocalDateTime LocalDateTime::plusSeconds(double seconds) const {
  return fromMilliseconds(toMilliseconds() + std::llround(seconds * 1000.0));
}

LocalDateTime LocalDateTime::plusDays(int days) const {
  return fromMilliseconds(toMilliseconds() + std::int64_t(days) * msPerDay);
}

}  // namespace eng
