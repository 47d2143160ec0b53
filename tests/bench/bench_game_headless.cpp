// The cost of a frame of the real game on the headless host: the loading page, the menu, a tap
// and then a run past the tutorial with a swipe every half second. Prints the median and the 90th percentile of the
// run's frames (target: under 0.5 ms median); it never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/hub/modules.h"
#include "engine/time/clock.h"
#include "tests/bench/game_run.h"

int main() {
  eng::App app(game_run::options(eng::HostKind::headless, "bench-game"));
  if (!game_run::startRun(app, "bench_game_headless")) return 0;

  using clock = std::chrono::steady_clock;
  std::vector<double> ms;
  for (int second = 0; second < 20; ++second) {
    for (int half = 0; half < 2; ++half) {
      game_run::swipe(app, half == 0 ? -160.0f : 160.0f);
      for (int i = 0; i < 23; ++i) {
        const auto t0 = clock::now();
        app.runFrame(game_run::kFrame);
        ms.push_back(std::chrono::duration<double, std::milli>(clock::now() - t0).count());
      }
    }
  }
  std::sort(ms.begin(), ms.end());
  std::printf("bench_game_headless: the run is %s after %zu frames, time scale %.1f, game time %.1f s\n",
              Modules::statusGame == StatusGame::play ? "still on" : "over", ms.size(), double(eng::Time::timeScale()),
              eng::Time::time());
  std::printf("bench_game_headless: %zu frames of a run, median %.3f ms, 90th percentile %.3f ms a frame (target: median under 0.5 ms)\n",
              ms.size(), ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
  return 0;
}
