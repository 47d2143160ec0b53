#include "engine/render/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng::detail {

FramePacer::FramePacer(double period, double maxFrame, Now now, SleepFor sleep)
    : period_(period), maxFrame_(maxFrame), now_(std::move(now)), sleep_(std::move(sleep)) {
  if (!now_)
    now_ = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
  if (!sleep_) sleep_ = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };
}

float FramePacer::next() {
  double now = now_();
  if (last_ < 0.0) {
    last_ = now;
    deadline_ = now + period_;
    return float(period_ > 0.0 ? period_ : 1.0 / 60.0);
  }
  if (period_ > 0.0) {
    if (now < deadline_) {
      sleep_(deadline_ - now);
      now = std::max(now_(), deadline_);
    }
    // Deadlines follow each other a period apart, so sleeps that wake late do not slow the
    // average; after a stall the rhythm starts again from now.
    deadline_ += period_;
    if (deadline_ < now) deadline_ = now + period_;
  }
  const double elapsed = now - last_;
  last_ = now;
  return float(std::clamp(elapsed, 0.0, maxFrame_));
}

}  // namespace eng::detail
