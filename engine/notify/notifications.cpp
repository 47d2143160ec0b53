/*
 * Keeps the list of reminders in one shared state and mirrors it to a JSON file after each change.
 * configure() has to come first, since it resets the state and loads the file. Scheduling replaces
 * an entry of the same id, may hand it to a timer of the user's service manager, and saves.
 * showDue() is then called repeatedly to show, advance or drop what has fallen due. An entry's
 * empty timerUnit is what tells showDue() that the game has to show it.
 */
#include "engine/notify/notifications.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/notify/desktop_notice.h"
#include "engine/notify/user_timer.h"
#include "engine/prefs/safe_file.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "notifications.json";

struct State {
  // Empty when there is no data folder: the schedule then lives in memory only.
  fs::path file;
  bool desktop = false;
  // Limits the explanation to one log line for each configure().
  bool saidOnlyWhileRunning = false;
  std::vector<ScheduledNotification> list;
};

// Nothing here locks, so calls that touch the schedule must not overlap between threads.
State& state() {
  static State s;
  return s;
}

// fromJson() requires every key written here, so a new field has to be added on both sides, and a
// file lacking it is refused.
Json toJson(const ScheduledNotification& n) {
  return Json{{"id", n.id},
              {"due", n.due.toString()},
              {"repeatSeconds", n.repeatSeconds},
              {"title", n.title},
              {"message", n.message},
              {"color", n.style.color},
              {"sound", n.style.sound},
              {"vibrate", n.style.vibrate},
              {"lights", n.style.lights},
              {"largeIcon", n.style.largeIcon},
              {"inexact", n.style.inexact},
              {"timerUnit", n.timerUnit}};
}

// Throws Json's own errors (a missing member, a wrong type) or a text for a bad date.
ScheduledNotification fromJson(const Json& j) {
  ScheduledNotification n;
  n.id = j.at("id").get<int>();
  const auto due = LocalDateTime::parse(j.at("due").get<std::string>());
  if (!due) throw std::runtime_error("entry " + std::to_string(n.id) + ": due is not YYYY-MM-DDTHH:MM:SS");
  n.due = *due;
  n.repeatSeconds = j.at("repeatSeconds").get<double>();
  // An infinite interval would leave showDue() without a usable next time.
  if (!std::isfinite(n.repeatSeconds) || n.repeatSeconds < 0.0)
    throw std::runtime_error("entry " + std::to_string(n.id) + ": repeatSeconds is not 0 or more");
  n.title = j.at("title").get<std::string>();
  n.message = j.at("message").get<std::string>();
  n.style.color = j.at("color").get<std::array<int, 4>>();
  n.style.sound = j.at("sound").get<bool>();
  n.style.vibrate = j.at("vibrate").get<bool>();
  n.style.lights = j.at("lights").get<bool>();
  n.style.largeIcon = j.at("largeIcon").get<std::string>();
  n.style.inexact = j.at("inexact").get<bool>();
  n.timerUnit = j.at("timerUnit").get<std::string>();
  return n;
}

void save() {
  const State& s = state();
  if (s.file.empty()) return;
  Json list = Json::array();
  for (const ScheduledNotification& n : s.list) list.push_back(toJson(n));
  // A failed write is only logged; the schedule in memory stays in force.
  if (std::string error; !safeFile::writeAtomically(s.file, Json{{"notifications", list}}.dump(1), false, error))
    log::warning("notifications: the schedule could not be kept in {}: {}", s.file.string(), error);
}

void load() {
  State& s = state();
  std::string text, error;
  std::error_code ec;
  // A missing file is the normal first start and gives an empty schedule without a warning.
  if (s.file.empty() || !fs::exists(s.file, ec)) return;
  try {
    if (!safeFile::readWhole(s.file, text, error)) throw std::runtime_error(error);
    const Json parsed = Json::parse(text);
    for (const Json& entry : parsed.at("notifications")) s.list.push_back(fromJson(entry));
  } catch (const std::exception& e) {
    // One bad entry rejects the whole file, so the entries read before it are dropped too and no
    // partial schedule remains.
    s.list.clear();
    log::warning("notifications: {} could not be read ({}); it is replaced by an empty schedule", s.file.string(),
                 e.what());
    save();
  }
}

void add(int id, double delaySeconds, double repeatSeconds, std::string title, std::string message,
         const NotificationStyle& style) {
  State& s = state();
  // Removing the earlier entry first keeps a rescheduled id from being listed twice.
  Notifications::cancel(id);
  // The texts are moved into the entry here, so the timer below must read them from n.
  ScheduledNotification n{id, Device::now().plusSeconds(delaySeconds), repeatSeconds, std::move(title),
                          std::move(message), style, ""};
  if (s.desktop) {
    // If no timer can be started, timerUnit stays empty and the entry is still kept, to be shown
    // by showDue().
    if (std::string why; userTimersAvailable()) {
      if (auto unit = startUserTimer(id, delaySeconds, repeatSeconds, n.title, n.message, why))
        n.timerUnit = *unit;
      else
        log::warning("notifications: no timer of the user's service manager ({}); the reminder shows only while "
                     "the game runs", why);
    } else if (!s.saidOnlyWhileRunning) {
      log::info("notifications: this desktop has no user service manager with notify-send; reminders show only "
                "while the game runs");
      s.saidOnlyWhileRunning = true;
    }
  }
  s.list.push_back(std::move(n));
  save();
}

}  // namespace

void Notifications::configure(const fs::path& dataDir, bool desktop) {
  // Starting from a fresh State keeps a second call from adding the file's entries to those
  // already in memory.
  state() = State{};
  state().file = dataDir.empty() ? fs::path() : dataDir / kFileName;
  state().desktop = desktop;
  load();
}

void Notifications::cancel(int id) {
  State& s = state();
  const auto gone = std::remove_if(s.list.begin(), s.list.end(), [&](const ScheduledNotification& n) { return n.id == id; });
  // An unknown id is no error and causes no write.
  if (gone == s.list.end()) return;
  for (auto it = gone; it != s.list.end(); ++it)
    if (!it->timerUnit.empty() && s.desktop) stopUserTimer(it->timerUnit);
  s.list.erase(gone, s.list.end());
  save();
}

void Notifications::schedule(int id, double delaySeconds, std::string title, std::string message,
                             const NotificationStyle& style) {
  add(id, delaySeconds, 0.0, std::move(title), std::move(message), style);
}

void Notifications::scheduleRepeating(int id, double firstDelaySeconds, double intervalSeconds, std::string title,
                                      std::string message, const NotificationStyle& style) {
  // A negative interval becomes 0, which makes it a single reminder.
  add(id, firstDelaySeconds, std::max(intervalSeconds, 0.0), std::move(title), std::move(message), style);
}

// This refers to the live list: scheduling, cancelling or showDue() can invalidate iterators and
// references into it.
const std::vector<ScheduledNotification>& Notifications::scheduled() { return state().list; }

void Notifications::showDue() {
  State& s = state();
  const LocalDateTime now = Device::now();
  bool changed = false;
  for (auto it = s.list.begin(); it != s.list.end();) {
    if (now < it->due) {
      ++it;
      continue;
    }
    // A timer of the user's service manager shows its own; shown twice would be once too many.
    if (s.desktop && it->timerUnit.empty())
      if (std::string error; !showDesktopNotice(it->title, it->message, it->style.largeIcon, error))
        log::warning("notifications: reminder {} could not be shown: {}", it->id, error);
    // A due entry counts as handled whether or not a notice appeared, so a single reminder whose
    // notice failed is not tried again.
    changed = true;
    if (it->repeatSeconds > 0.0) {
      // The next time after now, however long the game was closed.
      const double late = it->due.secondsUntil(now);
      // Due at 10:00 with a repeat of 3600 s and looked at at 12:30, it is 9000 s late: floor(2.5)
      // + 1 = 3 intervals, so the next time is 13:00. The added 1 moves it on even when it is
      // exactly on time, and missed repeats give one notice, not several.
      it->due = it->due.plusSeconds((std::floor(late / it->repeatSeconds) + 1.0) * it->repeatSeconds);
      ++it;
    } else {
      it = s.list.erase(it);
    }
  }
  // One write covers all entries handled in this pass.
  if (changed) save();
}

// A shorter form than the file's, with "repeat" in place of "repeatSeconds"; load() could not read
// it back.
Json Notifications::dump() {
  Json list = Json::array();
  for (const ScheduledNotification& n : state().list)
    list.push_back({{"id", n.id}, {"due", n.due.toString()}, {"repeat", n.repeatSeconds}, {"title", n.title}, {"message", n.message}});
  return list;
}

}  // namespace eng
