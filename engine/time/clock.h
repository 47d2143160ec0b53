#pragma once
// The frame clock: game time (scaled, stops while the time scale is 0), unscaled time and the
// fixed step.
#include <cstdint>

namespace eng {

class Clock {
 public:
  static constexpr float fixedStep = 0.02f;

  // Starts a frame that lasted `unscaledSeconds` of real time.
  void beginFrame(float unscaledSeconds);
  // Inside a fixed step, deltaTime reads as the fixed step.
  void beginFixedStep();
  void endFixedStep();
  // Takes one fixed step's worth off the accumulator if it holds one.
  bool takeFixedStep();

  float deltaTime() const { return inFixedStep_ ? fixedStep : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Smoothed frame time for frame-rate displays.
  float smoothDeltaTime() const { return smoothDeltaTime_; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  std::int64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }
  // Game time that no fixed step has covered yet, for interpolating between the last two steps.
  double fixedStepRemainder() const { return accumulator_; }
  // At most this many fixed steps run in one frame, so a stall never jumps the world ahead.
  void setMaxFixedStepsPerFrame(int n) { maxFixedSteps_ = n; }

 private:
  double time_ = 0.0;
  double fixedTime_ = 0.0;
  double unscaledTime_ = 0.0;
  double accumulator_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float smoothDeltaTime_ = 1.0f / 60.0f;
  float timeScale_ = 1.0f;
  std::int64_t frameCount_ = 0;
  int fixedStepsThisFrame_ = 0;
  int maxFixedSteps_ = 5;
  bool inFixedStep_ = false;
};

// Reading the clock of the current world, for game code.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float smoothDeltaTime();
float fixedDeltaTime();
double time();
double unscaledTime();
float timeScale();
void setTimeScale(float scale);
std::int64_t frameCount();
}  // namespace Time

}  // namespace eng
