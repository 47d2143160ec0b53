#pragma once
// A local calendar date and time (proleptic Gregorian calendar, no time zone), to the millisecond.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct LocalDateTime {
  int year = 2000;
  int month = 1;   // 1..12
  int day = 1;     // 1..days in the month
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  int millisecond = 0;  // 0..999; not part of the text form

  static bool isLeapYear(int year);
  // 0 for a month outside 1..12.
  static int daysInMonth(int year, int month);

  // Builds a date and time from its parts; nothing when a part is out of range (year 1..9999).
  static std::optional<LocalDateTime> fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, int millisecond = 0);
  // Reads exactly "YYYY-MM-DDTHH:MM:SS", validating every part; nothing otherwise.
  static std::optional<LocalDateTime> parse(std::string_view text);
  // Reads a time of day, "HH:MM" or "HH:MM:SS" (one- or two-digit hours), or the time part of a
  // full "YYYY-MM-DDTHH:MM:SS", and puts it on the date of `onDay` (milliseconds 0). Nothing when the
  // text is not one of these; callers that count such a text as 00:00:00 say so themselves.
  static std::optional<LocalDateTime> parseTimeOfDay(std::string_view text, const LocalDateTime& onDay);

  bool isValid() const;
  // 0 = Sunday ... 6 = Saturday.
  int weekday() const;
  // "YYYY-MM-DDTHH:MM:SS".
  std::string toString() const;

  // later - *this in seconds, with the milliseconds; negative when `later` is earlier.
  double secondsUntil(const LocalDateTime& later) const;
  // This moment moved by `seconds` (may be negative), to the nearest millisecond, across days,
  // months and years.
  LocalDateTime plusSeconds(double seconds) const;
  LocalDateTime plusDays(int days) const;

  // Milliseconds since 1970-01-01T00:00:00 of the same (zone-less) calendar.
  std::int64_t toMilliseconds() const;
  static LocalDateTime fromMilliseconds(std::int64_t milliseconds);

  friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace eng
