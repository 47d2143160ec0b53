/*
 * Keeps the pending calls in a binary heap ordered by due time, then by order of scheduling.
 * Cancelling only marks an entry, and runDue discards marked or ownerless entries as they reach
 * the top.
 */
#include "engine/time/delayed_calls.h"

#include <algorithm>

#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"

namespace eng {

// The standard heap functions put the greatest element in front, so "later" as the ordering brings
// the earliest call there.
bool DelayedCalls::later(const Entry& a, const Entry& b) {
  return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}

void DelayedCalls::push(Entry entry) {
  heap_.push_back(std::move(entry));
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::schedule(Behaviour& target, const MethodInfo& method, double due, float interval) {
  push(Entry{due, nextSequence_++, Ref<Behaviour>(&target), &method, interval, false});
}

void DelayedCalls::cancel(const Behaviour& target, std::string_view method) {
  // Erasing from the middle would break the heap order, so the entry stays until it is popped.
  for (auto& e : heap_)
    if (e.target.get() == &target && e.method->name == method) e.cancelled = true;
}

void DelayedCalls::cancelAll(const Behaviour& target) {
  for (auto& e : heap_)
    if (e.target.get() == &target) e.cancelled = true;
}

std::size_t DelayedCalls::pendingCount() const {
  return std::size_t(std::count_if(heap_.begin(), heap_.end(), [](const Entry& e) { return !e.cancelled && e.target; }));
}

void DelayedCalls::runDue(double now) {
  // Sequences from here on belong to calls queued during this run. They are set aside in
  // deferred_; otherwise an interval of 0 would keep this loop going forever.
  const std::uint64_t firstNew = nextSequence_;
  while (!heap_.empty() && heap_.front().due <= now) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Entry e = std::move(heap_.back());
    heap_.pop_back();
    if (e.cancelled) continue;
    Behaviour* target = e.target.get();
    if (!target) continue;
    if (e.sequence >= firstNew) {
      deferred_.push_back(std::move(e));
      continue;
    }
    if (e.interval >= 0.0f) {
      Entry next = e;
      // Counts from the due time, not from `now`, so lateness does not add up: due 1.0 with
      // interval 0.5, run at 1.2, comes next at 1.5.
      next.due = e.due + e.interval;
      next.sequence = nextSequence_++;
      // Queued before the call, so the method can cancel its own repetition.
      push(std::move(next));
    }
    e.method->call(*target, Value{});
  }
  for (auto& e : deferred_) push(std::move(e));
  deferred_.clear();
}

}  // namespace eng
