/*
 * Owns the coroutine frames of running routines and resumes them as their waits end. start takes
 * over the handle and runs the routine to its first wait; the awaiter leaves that wait in the
 * promise, arm turns it into a time or frame to resume at, and ready tests it on later passes.
 * Stopping only marks an entry. collect is the step that destroys frames and closes the gaps.
 */
#include "engine/time/routine.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/scene/behaviour.h"
#include "engine/time/clock.h"

namespace eng {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing is how the stored exception's type is recovered. Once this function returns
    // normally, the coroutine goes to its final suspension and its handle reads as done.
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    log::error("a routine stopped on an error: {}", e.what());
  } catch (...) {
    log::error("a routine stopped on an unknown error");
  }
}

Routines::~Routines() {
  for (auto& r : running_)
    if (r.handle) r.handle.destroy();
}

void Routines::start(Behaviour& owner, Routine routine, const Clock& clock) {
  Running r;
  r.owner = Ref<Behaviour>(&owner);
  r.ownerAddress = &owner;
  r.handle = routine.release();
  // An empty handle comes from a Routine that was moved from or already released.
  if (!r.handle) return;
  running_.push_back(std::move(r));
  // The first part runs at once, inside start, because the coroutine is created suspended.
  resume(running_.size() - 1, clock);
}

void Routines::stopAll(const Behaviour& owner) {
  // Compares the plain address, so the match does not depend on the owner reference still
  // resolving. The frame is not destroyed here, since the routine calling this may be one of them.
  for (auto& r : running_)
    if (r.ownerAddress == &owner) r.stopped = true;
}

void Routines::arm(Running& r, const Clock& clock) {
  const RoutineWait& w = r.handle.promise().wait;
  if (w.kind == RoutineWait::Kind::gameSeconds) r.resumeAt = clock.time() + w.amount;
  if (w.kind == RoutineWait::Kind::realSeconds) r.resumeAt = clock.unscaledTime() + w.amount;
  // Armed in frame 10, a next-frame wait is over in frame 11.
  r.resumeFrame = clock.frameCount() + 1;
}

void Routines::resume(std::size_t index, const Clock& clock) {
  // Copy out: the routine may start others, which grows the vector.
  Routine::Handle h = running_[index].handle;
  running_[index].resuming = true;
  h.resume();
  // Looked up again by index: a reference taken before h.resume() would dangle if the vector had
  // grown.
  Running& r = running_[index];
  r.resuming = false;
  // A routine may stop itself while it runs, or end; neither has a new wait to arm.
  if (!h.done() && !r.stopped) arm(r, clock);
}

bool Routines::ready(const Running& r, const Clock& clock) const {
  const RoutineWait& w = r.handle.promise().wait;
  switch (w.kind) {
    case RoutineWait::Kind::gameSeconds: return clock.time() >= r.resumeAt;
    case RoutineWait::Kind::realSeconds: return clock.unscaledTime() >= r.resumeAt;
    case RoutineWait::Kind::nextFrame: return clock.frameCount() >= r.resumeFrame;
    // An empty condition counts as met.
    case RoutineWait::Kind::until: return !w.done || w.done();
    // Left to resumeEndOfFrame.
    case RoutineWait::Kind::endOfFrame: return false;
    case RoutineWait::Kind::none: return true;
  }
  return false;
}

void Routines::resumeDue(const Clock& clock) {
  // The count is taken up front, so routines started during the pass, whose first part start has
  // already run, are not visited until the next one.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running& r = running_[i];
    if (r.stopped || !r.owner || r.handle.done()) continue;
    if (ready(r, clock)) resume(i, clock);
  }
}

void Routines::resumeEndOfFrame(const Clock& clock) {
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running& r = running_[i];
    if (r.stopped || !r.owner || r.handle.done()) continue;
    if (r.handle.promise().wait.kind == RoutineWait::Kind::endOfFrame) resume(i, clock);
  }
}

void Routines::collect() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    Running& r = running_[i];
    const bool finished = r.stopped || !r.owner || r.handle.done();
    // Destroying a coroutine that is not suspended is undefined behaviour, so one still inside
    // h.resume() is kept for a later call.
    if (finished && !r.resuming) {
      r.handle.destroy();
      continue;
    }
    // Entries move down in order; the check avoids moving one onto itself.
    if (kept != i) running_[kept] = std::move(r);
    ++kept;
  }
  running_.resize(kept);
}

std::size_t Routines::runningCount() const {
  std::size_t n = 0;
  for (const auto& r : running_)
    if (!r.stopped && r.owner && !r.handle.done()) ++n;
  return n;
}

}  // namespace eng
