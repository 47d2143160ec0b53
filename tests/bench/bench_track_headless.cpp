// Ten minutes of a run of the real game on the headless host, the speed ramping up all the way:
// the track moves every frame and recycles a chunk every second or so, each placement spreading
// its restart over frames. Prints the median frame, the 99.9th percentile, their ratio and the
// frames over 4 ms (target: the 99.9th percentile under 0.5 ms: on a phone several times slower a
// spike here is a dropped frame); it never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/hub/modules.h"
#include "tests/bench/bonus_stretch.h"
#include "tests/bench/game_run.h"
#include "track/terrain_controller.h"

int main() {
  eng::App app(game_run::options(eng::HostKind::headless, "bench-track"));
  if (!game_run::startRun(app, "bench_track_headless")) return 0;

  using clock = std::chrono::steady_clock;
  constexpr int kFrames = 60 * 60 * 10;
  std::vector<double> ms;
  ms.reserve(kFrames);
  int recycled = 0;
  const TerrainController* track = TerrainController::Current();
  const void* first = track && !track->listShowTerrain.empty() ? track->listShowTerrain.front().get() : nullptr;
  // A balloon or a bonus-road pad on the way is part of the run.
  const auto running = [] {
    const StatusGame s = Modules::statusGame;
    return s == StatusGame::play || s == StatusGame::flyScene || s == StatusGame::bonusEffect;
  };
  while (int(ms.size()) < kFrames && running()) {
    // A lane change now and then, as a player would.
    if (ms.size() % 120 == 60) game_run::swipe(app, ms.size() % 240 == 60 ? -160.0f : 160.0f);
    const auto t0 = clock::now();
    app.runFrame(game_run::kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(clock::now() - t0).count());
    const void* now = track && !track->listShowTerrain.empty() ? track->listShowTerrain.front().get() : nullptr;
    if (now != first) ++recycled;
    first = now;
  }
  const double gameSeconds = double(ms.size()) * game_run::kFrame;
  const auto over4 = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 4.0; });
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))]; };
  std::printf("bench_track_headless: %.0f s of a run (%s), %d chunks recycled, speed %.3f at the end, score %.0f\n",
              gameSeconds, running() ? "still on" : "ended early", recycled,
              double(Modules::speedGame), double(Modules::scorePlayer));
  std::printf("bench_track_headless: %zu measured frames, median %.3f ms, 99.9th percentile %.3f ms (target: under "
              "0.5 ms), worst %.3f ms, %ld frames over 4 ms\n",
              ms.size(), at(0.5), at(0.999), ms.back(), long(over4));
  std::printf("  ratio: the 99.9th percentile is %.1f median frames\n", at(0.999) / at(0.5));
  bonus_stretch::Run(app, "bench_track_headless");
  return 0;
}
