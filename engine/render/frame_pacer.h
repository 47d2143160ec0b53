#pragma once
// Internal: how long each frame lasts. Paces to a frame period by sleeping (vertical sync is off)
// and never reports more than `maxFrame`, so the game never leaps after a stall.
#include <functional>

namespace eng::detail {

class FramePacer {
 public:
  using Now = std::function<double()>;          // seconds on a steady clock
  using SleepFor = std::function<void(double)>;  // seconds

  // period 0: no pacing, frames run as fast as they are drawn.
  explicit FramePacer(double period, double maxFrame = 0.1, Now now = {}, SleepFor sleep = {});
  // Waits for the next frame's start and returns the length of the frame that ended.
  float next();

 private:
  double period_;
  double maxFrame_;
  Now now_;
  SleepFor sleep_;
  double last_ = -1.0;
  double deadline_ = 0.0;
};

}  // namespace eng::detail
