/*
 * Advances scaled and unscaled time once a frame and hands out fixed steps from an accumulator.
 * beginFrame adds the scaled time, takeFixedStep takes it off step by step until it returns false,
 * and beginFixedStep and endFixedStep bracket a step so that deltaTime and time read fixed values
 * inside it. The Time functions forward to the current world's clock.
 */
#include "engine/time/clock.h"

#include "engine/scene/world.h"

namespace eng {

void Clock::beginFrame(float unscaledSeconds) {
  unscaledDeltaTime_ = unscaledSeconds;
  deltaTime_ = unscaledSeconds * timeScale_;
  unscaledTime_ += unscaledSeconds;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
  // Closes a tenth of the gap each frame, from unscaled time, so the time scale has no effect on
  // it.
  smoothDeltaTime_ += (unscaledSeconds - smoothDeltaTime_) * 0.1f;
  fixedStepsThisFrame_ = 0;
  ++frameCount_;
}

bool Clock::takeFixedStep() {
  // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
  if (accumulator_ + 1e-9 < fixedStep) return false;
  if (fixedStepsThisFrame_ >= maxFixedSteps_) {
    // At the cap the whole backlog is dropped: with 5 steps, a 0.5 s frame at scale 1 runs 0.1 s
    // of steps and forgets the other 0.4 s.
    accumulator_ = 0.0;
    return false;
  }
  // The tolerance can leave this a hair below zero.
  accumulator_ -= fixedStep;
  ++fixedStepsThisFrame_;
  return true;
}

void Clock::beginFixedStep() {
  inFixedStep_ = true;
  fixedTime_ += fixedStep;
}

void Clock::endFixedStep() { inFixedStep_ = false; }

namespace Time {
float deltaTime() { return World::current().clock().deltaTime(); }
float unscaledDeltaTime() { return World::current().clock().unscaledDeltaTime(); }
float smoothDeltaTime() { return World::current().clock().smoothDeltaTime(); }
float fixedDeltaTime() { return Clock::fixedStep; }
double time() { return World::current().clock().time(); }
double unscaledTime() { return World::current().clock().unscaledTime(); }
float timeScale() { return World::current().clock().timeScale(); }
void setTimeScale(float scale) { World::current().clock().setTimeScale(scale); }
std::int64_t frameCount() { return World::current().clock().frameCount(); }
}  // namespace Time

}  // namespace eng
