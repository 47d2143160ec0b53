#pragma once
// A reminder that shows while the game is closed: a transient timer of the user's service manager
// (systemd-run --user) that runs notify-send, first after a delay and then, when it repeats, at
// every interval. Started and stopped by argument vectors, never through a shell.
#include <optional>
#include <string>

namespace eng {

// Whether this desktop can hold such timers at all (systemd-run and notify-send on PATH).
bool userTimersAvailable();
// The timer's unit name, or nothing with the reason.
std::optional<std::string> startUserTimer(int id, double delaySeconds, double repeatSeconds, const std::string& title,
                                          const std::string& message, std::string& error);
void stopUserTimer(const std::string& unit);

}  // namespace eng
