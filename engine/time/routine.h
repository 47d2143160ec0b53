#pragma once
// Routines: C++20 coroutines that wait and resume between frames on the game thread.
//
//   eng::Routine Loader::download(std::string url) {
//     auto request = eng::net::get(url);
//     while (!request->isDone()) co_await eng::NextFrame{};
//     co_await eng::WaitSeconds{0.1f};
//   }
//   startRoutine(download(address));
//
// Write routines as member functions taking their parameters by value: the engine owns the frame
// and destroys it with its behaviour, and GCC 12 mishandles temporaries inside co_await operands
// (a capturing lambda handed to waitUntil inside the co_await has corrupted the heap), so wait on
// plain awaiters, or build a waitUntil into a named local first and co_await that.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class Behaviour;
class Clock;

struct RoutineWait {
  enum class Kind { none, gameSeconds, realSeconds, nextFrame, endOfFrame, until };
  Kind kind = Kind::none;
  double amount = 0.0;
  std::function<bool()> done;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Game time: frozen while the time scale is 0.
struct WaitSeconds {
  float seconds;
  detail::WaitAwaiter operator co_await() const { return {{RoutineWait::Kind::gameSeconds, seconds, {}}}; }
};
struct WaitRealSeconds {
  float seconds;
  detail::WaitAwaiter operator co_await() const { return {{RoutineWait::Kind::realSeconds, seconds, {}}}; }
};
struct NextFrame {
  detail::WaitAwaiter operator co_await() const { return {{RoutineWait::Kind::nextFrame, 0.0, {}}}; }
};
// After the frame has been drawn (screen captures).
struct EndOfFrame {
  detail::WaitAwaiter operator co_await() const { return {{RoutineWait::Kind::endOfFrame, 0.0, {}}}; }
};
// Checked once a frame until it holds, for example a web request finishing.
inline detail::WaitAwaiter waitUntil(std::function<bool()> done) {
  return {{RoutineWait::Kind::until, 0.0, std::move(done)}};
}

// The running routines of a world.
class Routines {
 public:
  ~Routines();
  void start(Behaviour& owner, Routine routine, const Clock& clock);
  void stopAll(const Behaviour& owner);
  // Resumes every routine whose wait is over, except end-of-frame waits.
  void resumeDue(const Clock& clock);
  void resumeEndOfFrame(const Clock& clock);
  // Frees the frames of routines that ended or lost their owner.
  void collect();
  std::size_t runningCount() const;

 private:
  struct Running {
    Ref<Behaviour> owner;
    const Behaviour* ownerAddress;
    Routine::Handle handle;
    double resumeAt = 0.0;
    std::int64_t resumeFrame = 0;
    bool stopped = false;
    bool resuming = false;
  };
  void resume(std::size_t index, const Clock& clock);
  void arm(Running& r, const Clock& clock);
  bool ready(const Running& r, const Clock& clock) const;

  std::vector<Running> running_;
};

}  // namespace eng
