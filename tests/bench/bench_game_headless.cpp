// The cost of a frame of the real game on the headless host: the loading page, the menu, a tap
// and then a run with a swipe every half second. Prints the median and the 90th percentile of the
// run's frames (target: under 0.5 ms median); it never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/game_setup.h"
#include "core/modules.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "tests/support/test_app.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void runUntil(eng::App& app, bool (*done)(), int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) app.runFrame(kFrame);
}

// A drag from the centre, a third of the screen long, over six frames, as a swipe.
void swipe(eng::App& app, float dx) {
  eng::Input& in = eng::input();
  in.pointerDown({240, 400});
  app.runFrame(kFrame);
  for (int i = 1; i <= 6; ++i) {
    const glm::vec2 p(240.0f + dx * float(i) / 6.0f, 400.0f);
    if (i < 6) in.pointerMove(p);
    else in.pointerUp(p);
    app.runFrame(kFrame);
  }
}

}  // namespace

int main() {
  eng::log::setLevel(eng::log::Level::warning);
  eng::Options o;
  o.host = eng::HostKind::headless;
  o.contentDir = VELLORAN_CONTENT_DIR;
  o.dataDir = eng::testing::freshTempDir("bench-game");
  eng::App app(o);
  if (!app.start(velloranSetup())) {
    std::printf("bench_game_headless: the game did not start; nothing measured\n");
    return 0;
  }
  runUntil(app, [] { return bool(Modules::mainCharacter) && Modules::statusGame == StatusGame::menu; }, 60 * 15);
  app.runFrame(kFrame);
  eng::input().pointerDown({240, 400});
  app.runFrame(kFrame);
  eng::input().pointerUp({240, 400});
  runUntil(app, [] { return Modules::statusGame == StatusGame::play; }, 60 * 10);
  if (Modules::statusGame != StatusGame::play) {
    std::printf("bench_game_headless: the run did not begin; nothing measured\n");
    return 0;
  }

  using clock = std::chrono::steady_clock;
  std::vector<double> ms;
  for (int second = 0; second < 20; ++second) {
    for (int half = 0; half < 2; ++half) {
      swipe(app, half == 0 ? -160.0f : 160.0f);
      for (int i = 0; i < 23; ++i) {
        const auto t0 = clock::now();
        app.runFrame(kFrame);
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
