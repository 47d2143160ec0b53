// The frame loop's own cost: 1,000 behaviours with a trivial update and fixed step on the
// headless host (target: 10,000 frames per second or more), and scheduling and firing 100,000
// delayed calls (target: under 50 ms).
#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "tests/support/test_app.h"

namespace {

class Ticker : public eng::Behaviour {
 public:
  int updates = 0;
  int steps = 0;
  void update() override { ++updates; }
  void fixedUpdate() override { ++steps; }
  void Fire() { ++updates; }
};

}  // namespace

ENG_REGISTER(Ticker) { c.method("Fire", &Ticker::Fire); }

namespace {

void silenceLog() { eng::log::setLevel(eng::log::Level::warning); }

void BM_FrameWith1000Behaviours(benchmark::State& state) {
  silenceLog();
  eng::testing::TestApp t;
  for (int i = 0; i < 1000; ++i) t.world().createObject("ticker")->addComponent<Ticker>();
  t.frames(2);
  for (auto _ : state) t.app().runFrame(1.0f / 60.0f);
  state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWith1000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_Schedule100000DelayedCalls(benchmark::State& state) {
  silenceLog();
  eng::testing::TestApp t;
  Ticker* ticker = t.world().createObject("ticker")->addComponent<Ticker>();
  t.frames(1);
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) ticker->invoke("Fire", float(i % 100) * 0.001f);
    t.app().runFrame(0.2f);  // one long frame: every call is due and fires
    benchmark::DoNotOptimize(ticker->updates);
  }
  state.counters["calls"] = 100000;
}
BENCHMARK(BM_Schedule100000DelayedCalls)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
