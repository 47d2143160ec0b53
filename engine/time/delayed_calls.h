#pragma once
// Named delayed calls: a method of a behaviour, called by name after a delay of game time,
// once or repeating. Calls of a destroyed behaviour are dropped.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class Behaviour;
struct MethodInfo;

class DelayedCalls {
 public:
  // A negative interval schedules a single call.
  void schedule(Behaviour& target, const MethodInfo& method, double due, float interval = -1.0f);
  void cancel(const Behaviour& target, std::string_view method);
  void cancelAll(const Behaviour& target);
  // Fires every call due at `now`, earliest first. A call scheduled while this runs, and the next
  // turn of a repeating call, wait for the next frame, so a repeating call fires at most once a frame.
  void runDue(double now);
  std::size_t pendingCount() const;

 private:
  struct Entry {
    double due;
    std::uint64_t sequence;
    Ref<Behaviour> target;
    const MethodInfo* method;
    float interval;
    bool cancelled;
  };
  static bool later(const Entry& a, const Entry& b);
  void push(Entry entry);

  std::vector<Entry> heap_;
  std::vector<Entry> deferred_;
  std::uint64_t nextSequence_ = 0;
};

}  // namespace eng
