#pragma once
// Local reminder notifications, scheduled and cancelled by id. The schedule is kept in the data
// folder ("notifications.json"), so a cancel at the next start finds what the last run set. On the
// desktop a reminder shows through the freedesktop notification service: while the game runs when
// it falls due, and, where the player's desktop has a user service manager (systemd-run --user), as
// a transient timer that shows it also when the game is closed. Scripted runs keep the schedule
// and show nothing.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/local_date_time.h"
#include "engine/scene/field_traits.h"

namespace eng {

struct NotificationStyle {
  std::array<int, 4> color{255, 255, 255, 255};
  bool sound = true, vibrate = true, lights = true;
  std::string largeIcon;
  bool inexact = false;  // may come a little late, for a single reminder
};

struct ScheduledNotification {
  int id = 0;
  LocalDateTime due;
  double repeatSeconds = 0.0;  // 0: once
  std::string title, message;
  NotificationStyle style;
  std::string timerUnit;  // the user service manager's timer that shows it while the game is closed
};

class Notifications {
 public:
  Notifications() = delete;

  // Reads the schedule kept in `dataDir` (an unreadable one is replaced, with one log line).
  // `desktop`: reminders really reach the desktop.
  static void configure(const std::filesystem::path& dataDir, bool desktop);
  static void cancel(int id);
  static void schedule(int id, double delaySeconds, std::string title, std::string message,
                       const NotificationStyle& style);
  static void scheduleRepeating(int id, double firstDelaySeconds, double intervalSeconds, std::string title,
                                std::string message, const NotificationStyle& style);
  static const std::vector<ScheduledNotification>& scheduled();
  // Shows, while the game runs, what has fallen due and has no timer of its own to show it.
  static void showDue();
  // The dump's "notifications" section: id, due (local ISO time), repeat, title and message.
  static Json dump();
};

}  // namespace eng
