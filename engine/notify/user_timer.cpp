/*
 * Sets up and stops transient systemd timers that run notify-send, by running the command line
 * tools to their end. The unit name returned by startUserTimer() is the handle stopUserTimer()
 * needs later.
 */
#include "engine/notify/user_timer.h"

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/device/launch.h"

namespace eng {

// Finding both programs does not prove that a user manager answers; that shows when a timer is
// started.
bool userTimersAvailable() { return findOnPath("systemd-run") && findOnPath("notify-send"); }

std::optional<std::string> startUserTimer(int id, double delaySeconds, double repeatSeconds, const std::string& title,
                                          const std::string& message, std::string& error) {
  // A name of its own each time, so a timer left by a run that could not stop it never clashes.
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string unit = fmt::format("velloran-reminder-{}-{}", id, stamp);
  // Delays are rounded to whole seconds and kept at 1 or more: 0.3 becomes 1, 90.5 becomes 91.
  std::vector<std::string> argv = {"systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit,
                                   fmt::format("--on-active={}s", std::max<long long>(1, std::llround(delaySeconds)))};
  if (repeatSeconds > 0.0) argv.push_back(fmt::format("--on-unit-active={}s", std::max<long long>(1, std::llround(repeatSeconds))));
  // The "--" keeps a title that begins with a dash from being read as an option.
  argv.insert(argv.end(), {"--timer-property=AccuracySec=1s", "notify-send", "--app-name=Velloran", "--", title, message});
  const auto status = runToEnd(argv, error);
  if (status != 0) {
    if (error.empty()) error = "systemd-run --user answered " + std::to_string(status.value_or(-1));
    return std::nullopt;
  }
  return unit;
}

void stopUserTimer(const std::string& unit) {
  std::string error;
  const auto status = runToEnd({"systemctl", "--user", "--quiet", "stop", unit + ".timer"}, error);
  // A timer that is already gone is an ordinary case, so this is logged and not returned as a
  // failure.
  if (status != 0) log::info("notifications: the timer {} was not running ({})", unit, error.empty() ? "gone" : error);
}

}  // namespace eng
