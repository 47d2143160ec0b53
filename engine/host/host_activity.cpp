/*
 * Carries method calls from the game to a replaceable HostActivity and queues the answers for game
 * objects. callHost passes a call on at once, whereas sendToGame only queues, and nothing reaches
 * the World until deliverHostMessages runs. Recent calls and handled answers are kept for
 * dumpHost.
 */
#include "engine/host/host_activity.h"

#include <deque>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Limits each history list, not the queue: a 17th entry pushes out the oldest.
constexpr std::size_t kRemembered = 16;

struct Answer {
  std::string objectName;
  std::string method;
};

struct Taken {
  Answer answer;
  bool delivered;
};

struct HostState {
  std::unique_ptr<HostActivity> activity;
  std::deque<Answer> queue;
  std::deque<std::string> calls;
  std::deque<Taken> answers;
};

HostState& state() {
  static HostState s;
  return s;
}

template <class T>
void remember(std::deque<T>& list, T value) {
  list.push_back(std::move(value));
  if (list.size() > kRemembered) list.pop_front();
}

}  // namespace

// Takes ownership and destroys the previous activity; with null, later calls are only recorded and
// logged.
void setHostActivity(std::unique_ptr<HostActivity> activity) { state().activity = std::move(activity); }

HostActivity* hostActivity() { return state().activity.get(); }

void callHost(std::string_view method) {
  remember(state().calls, std::string(method));
  if (!state().activity) {
    log::info("host: no host activity; {} goes unanswered", method);
    return;
  }
  state().activity->call(method);
}

void sendToGame(std::string objectName, std::string method) {
  state().queue.push_back({std::move(objectName), std::move(method)});
}

void deliverHostMessages(World& world) {
  // Answers sent while these are handled wait for the next frame.
  std::deque<Answer> due;
  // Swapping empties the shared queue first, so handlers can call sendToGame without changing the
  // list being walked.
  due.swap(state().queue);
  for (Answer& answer : due) {
    GameObject* target = world.find(answer.objectName);
    const bool delivered = target && target->sendMessage(answer.method);
    if (!delivered)
      log::warning("host: {} for {} dropped: {}", answer.method, answer.objectName,
                target ? "no behaviour there has that method" : "no shown object has that name");
    // The answer is moved from last, since the lookup and the warning still need its names.
    remember(state().answers, Taken{std::move(answer), delivered});
  }
}

Json dumpHost() {
  Json calls = Json::array();
  for (const std::string& call : state().calls) calls.push_back(call);
  Json answers = Json::array();
  for (const Taken& taken : state().answers)
    answers.push_back({{"object", taken.answer.objectName}, {"method", taken.answer.method}, {"delivered", taken.delivered}});
  return Json{{"calls", calls}, {"answers", answers}, {"waiting", state().queue.size()}};
}

// Also destroys the activity and drops undelivered answers.
void resetHost() { state() = HostState{}; }

}  // namespace eng
