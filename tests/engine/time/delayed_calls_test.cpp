// Named delayed calls and routines on the game clock, through the real frame loop.
#include <gtest/gtest.h>

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"
#include "tests/support/test_app.h"

namespace {

// Drives delayed calls and routines through a test app's frames, with Timer as the behaviour that
// records what reached it. Delayed calls find its methods by the names registered below and bump
// counters; routines are coroutines that append to steps as each wait ends. Tests advance the app
// by seconds or frames, sometimes with the time scale at zero, then compare those records and the
// world's pending or running counts. The random number test at the end needs no app.
class Timer : public eng::Behaviour {
 public:
  int ticks = 0;
  int resets = 0;
  std::vector<double> tickTimes;
  void Tick() {
    ++ticks;
    tickTimes.push_back(eng::Time::time());
  }
  void Reset() { ++resets; }
  // Queues itself again from inside its own call, with no delay, so the new call is already due
  // while the current one is still running.
  void TickAndScheduleAgain() {
    ++ticks;
    invoke("TickAndScheduleAgain", 0.0f);
  }
  void Cancel() { cancelInvoke(); }

  std::vector<std::string> steps;
  // The same length is waited twice, first on the game clock and then on the real one, so a test
  // can freeze the first and show that the second goes on. It is passed by value, which gives the
  // coroutine its own copy across the waits.
  eng::Routine waitGame(float seconds) {
    steps.push_back("begin");
    co_await eng::WaitSeconds{seconds};
    steps.push_back("after game wait");
    co_await eng::NextFrame{};
    steps.push_back("next frame");
    co_await eng::WaitRealSeconds{seconds};
    steps.push_back("after real wait");
  }
  bool flag = false;
  eng::Routine waitFlag() {
    // The condition reads flag through this, so the routine must stop before its Timer goes away.
    co_await eng::waitUntil([this] { return flag; });
    steps.push_back("flag");
  }
};

}  // namespace

// These strings are the names that invoke, invokeRepeating and cancelInvoke are given in the
// tests. The routines are left out because tests call them directly.
ENG_REGISTER(Timer) {
  c.method("Tick", &Timer::Tick)
      .method("Reset", &Timer::Reset)
      .method("TickAndScheduleAgain", &Timer::TickAndScheduleAgain)
      .method("Cancel", &Timer::Cancel);
}

namespace {

Timer* makeTimer(eng::testing::TestApp& t) { return t.world().createObject("timer")->addComponent<Timer>(); }

TEST(DelayedCalls, FireOnceAfterTheirDelay) {
  eng::testing::TestApp t;
  Timer* timer = makeTimer(t);
  timer->invoke("Tick", 0.5f);
  // Stops 0.05 s short of the delay; the next step reaches 0.55 s, just past it. The extra second
  // afterwards shows that the call does not repeat.
  t.seconds(0.45f);
  EXPECT_EQ(timer->ticks, 0);
  t.seconds(0.1f);
  EXPECT_EQ(timer->ticks, 1);
  t.seconds(1.0f);
  EXPECT_EQ(timer->ticks, 1);
}

TEST(DelayedCalls, SeveralOfOneNameStayPendingAndCancelTakesThemAll) {
  eng::testing::TestApp t;
  Timer* timer = makeTimer(t);
  timer->invoke("Reset", 0.25f);
  timer->invoke("Reset", 0.3f);
  t.seconds(0.5f);
  EXPECT_EQ(timer->resets, 2);

  timer->invoke("Reset", 0.25f);
  timer->invoke("Reset", 0.3f);
  timer->invoke("Tick", 0.3f);
  // Cancelling by name takes both pending Resets and leaves Tick, so resets stays at 2 from the
  // first half while ticks reaches 1.
  timer->cancelInvoke("Reset");
  t.seconds(0.5f);
  EXPECT_EQ(timer->resets, 2);
  EXPECT_EQ(timer->ticks, 1);
}

TEST(DelayedCalls, RepeatingCallsKeepTheirCadenceAndFireAtMostOncePerFrame) {
  eng::testing::TestApp t;
  Timer* timer = makeTimer(t);
  timer->invokeRepeating("Tick", 0.0f, 0.25f);
  t.seconds(1.0f);
  EXPECT_EQ(timer->ticks, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
  timer->cancelInvoke("Tick");
  timer->ticks = 0;
  // The interval is far shorter than a frame, yet ten frames give ten ticks: intervals that passed
  // within a frame are not made up for.
  timer->invokeRepeating("Tick", 0.0f, 0.001f);
  t.frames(10);
  EXPECT_EQ(timer->ticks, 10);
  // The repeating Tick must be gone before the next part, since both methods count in ticks.
  timer->cancelInvoke();
  // A call that schedules itself with no delay runs once a frame instead of looping forever.
  timer->ticks = 0;
  timer->invoke("TickAndScheduleAgain", 0.0f);
  t.frames(5);
  EXPECT_EQ(timer->ticks, 5);
}

TEST(DelayedCalls, FreezeWhileTheTimeScaleIsZero) {
  eng::testing::TestApp t;
  Timer* timer = makeTimer(t);
  timer->invoke("Tick", 0.2f);
  eng::Time::setTimeScale(0.0f);
  // Two seconds at scale zero add nothing to game time, so the whole 0.2 s delay is still ahead
  // when the scale returns to 1.
  t.seconds(2.0f);
  EXPECT_EQ(timer->ticks, 0);
  eng::Time::setTimeScale(1.0f);
  t.seconds(0.25f);
  EXPECT_EQ(timer->ticks, 1);
}

TEST(DelayedCalls, ADestroyedBehavioursCallsNeverFire) {
  eng::testing::TestApp t;
  Timer* timer = makeTimer(t);
  timer->invoke("Tick", 0.1f);
  timer->invokeRepeating("Reset", 0.1f, 0.1f);
  // The raw pointer must not be used after the destroy; the Ref can still be asked whether its
  // Timer exists.
  eng::Ref<Timer> ref(timer);
  t.world().destroy(&timer->gameObject());
  // A new behaviour may take the freed slot; it must not receive the old calls.
  Timer* other = makeTimer(t);
  t.seconds(1.0f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(other->ticks, 0);
  EXPECT_EQ(other->resets, 0);
  // The repeating Reset would otherwise stay queued for good, even if it never reached anyone.
  EXPECT_EQ(t.world().delayedCalls().pendingCount(), 0u);
}

TEST(DelayedCalls, CallsOnAHiddenObjectStillFire) {
  eng::testing::TestApp t;
  Timer* timer = makeTimer(t);
  timer->invoke("Tick", 0.1f);
  // Hiding leaves delayed calls alone, whereas it stops routines, as a later test shows.
  timer->gameObject().setActive(false);
  t.seconds(0.2f);
  EXPECT_EQ(timer->ticks, 1);
}

TEST(Routines, WaitOnGameTimeNextFrameAndRealTime) {
  eng::testing::TestApp t;
  Timer* timer = makeTimer(t);
  timer->startRoutine(timer->waitGame(0.5f));
  // No frame has run yet, so startRoutine itself carries the body to its first wait.
  EXPECT_EQ(timer->steps, (std::vector<std::string>{"begin"}));
  eng::Time::setTimeScale(0.0f);
  t.seconds(1.0f);
  EXPECT_EQ(timer->steps.size(), 1u);  // game time is frozen
  eng::Time::setTimeScale(1.0f);
  t.seconds(0.5f);
  // Exactly two steps: NextFrame must not resume in the same frame that ended the game wait.
  ASSERT_EQ(timer->steps.size(), 2u);
  t.frames(1);
  ASSERT_EQ(timer->steps.size(), 3u);
  eng::Time::setTimeScale(0.0f);  // real time runs on
  t.seconds(0.55f);
  EXPECT_EQ(timer->steps.back(), "after real wait");
  EXPECT_EQ(t.world().routines().runningCount(), 0u);
}

TEST(Routines, StopWhenTheOwnerIsDestroyedOrHidden) {
  eng::testing::TestApp t;
  Timer* a = makeTimer(t);
  Timer* b = makeTimer(t);
  a->startRoutine(a->waitFlag());
  b->startRoutine(b->waitFlag());
  t.frames(1);
  EXPECT_EQ(t.world().routines().runningCount(), 2u);
  t.world().destroy(&a->gameObject());
  b->gameObject().setActive(false);
  // With the flag set, a routine still waiting on b would add a step. b may be touched here
  // because it is only hidden, while a is destroyed.
  b->flag = true;
  t.frames(2);
  EXPECT_TRUE(b->steps.empty());
  EXPECT_EQ(t.world().routines().runningCount(), 0u);
}

TEST(Routines, WaitUntilResumesOnTheFrameTheConditionHolds) {
  eng::testing::TestApp t;
  Timer* timer = makeTimer(t);
  timer->startRoutine(timer->waitFlag());
  t.frames(5);
  EXPECT_TRUE(timer->steps.empty());
  timer->flag = true;
  t.frames(1);
  EXPECT_EQ(timer->steps, (std::vector<std::string>{"flag"}));
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
  eng::Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.range(0, 100);
    EXPECT_EQ(x, b.range(0, 100));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 100);
    differs |= x != c.range(0, 100);
    const float f = a.range(1.0f, 5.0f);
    // b and c draw a float too, to stay in step with a; without this the next integers of a and b
    // would come from different places in the sequence.
    b.range(1.0f, 5.0f);
    c.range(1.0f, 5.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 5.0f);
  }
  EXPECT_TRUE(differs);
  // The integer range leaves out its upper end, so (3, 4) can only give 3. An empty or reversed
  // range gives its first argument.
  EXPECT_EQ(a.range(5, 5), 5);
  EXPECT_EQ(a.range(5, 3), 5);
  EXPECT_EQ(a.range(3, 4), 3);
}

}  // namespace
