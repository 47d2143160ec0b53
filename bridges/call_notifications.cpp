/*
 * Replaces the pending reminder each time the behaviour starts. start() looks for an allowed
 * weekday at least minDate days ahead, turns the distance and that day's time into seconds,
 * overwriting timeDelay, and schedules a repeating or a single notification.
 */
#include "bridges/call_notifications.h"

#include "core/behaviours/language_labels.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/notify/notifications.h"
#include "engine/scene/class_registry.h"
#include "localisation/all_languages.h"

// The lower bound of 0 on minDate matters to CountToDate, whose remainder would turn negative for
// a negative day.
ENG_REGISTER(CallNotifications) {
  c.field("dayOfWeek", &CallNotifications::dayOfWeek)
      .field("minDate", &CallNotifications::minDate)
      .within(0, 3650)
      .field("timeDelay", &CallNotifications::timeDelay)
      .field("loopRemind", &CallNotifications::loopRemind);
}

namespace {

constexpr int kDaysInWeek = 7;

}  // namespace

int CallNotifications::CountToDate(int minDateRemind) const {
  for (int further = 0; further < kDaysInWeek; ++further) {
    const std::size_t index = std::size_t((minDateRemind + further) % kDaysInWeek);
    // A weekday beyond the end of a short table counts as not allowed.
    if (index < dayOfWeek.size() && dayOfWeek[index].alowRemind) return further;
  }
  return 0;
}

int CallNotifications::SecondOnDate(int index) const {
  const eng::LocalDateTime now = eng::Device::now();
  const std::string text = index >= 0 && std::size_t(index) < dayOfWeek.size() ? dayOfWeek[std::size_t(index)].time : "";
  // An unreadable time is midnight.
  const eng::LocalDateTime at = eng::LocalDateTime::parseTimeOfDay(text, now).value_or(eng::LocalDateTime{});
  return (at.hour - now.hour) * 3600 + (at.minute - now.minute) * 60 + (at.second - now.second);
}

void CallNotifications::start() {
  // Uses the same id as the scheduling below, so one reminder at most is pending from here.
  eng::Notifications::cancel(kNotificationId);
  const int today = eng::Device::now().weekday();
  // With today's index 3 and minDate 4 the search starts at 7 % 7 = 0; if entry 0 is barred and
  // entry 1 allowed, it returns 1 and days is 5.
  const int days = CountToDate(minDate + today) + minDate;
  // Continuing that example, at 12:00 with entry 1 set to 09:00: 5 * 86400 - 10800 = 421200
  // seconds.
  timeDelay = days * 86400 + SecondOnDate((today + days) % kDaysInWeek);
  eng::log::info("=====\nRimind after: {} days count down: {} secs\n======", days, timeDelay);

  using language_labels::TextOf;
  eng::NotificationStyle style;
  style.color = {255, 68, 68, 255};
  style.largeIcon = "app_icon";
  if (loopRemind) {
    eng::Notifications::scheduleRepeating(kNotificationId, timeDelay, timeDelay, TextOf(AllLanguages::notifiTitle),
                                          TextOf(AllLanguages::notifiContent), style);
  } else {
    style.inexact = true;
    eng::Notifications::schedule(kNotificationId, timeDelay, TextOf(AllLanguages::notifiTitle),
                                 TextOf(AllLanguages::notifiContent), style);
  }
}
