// A live run of the real game drawn offscreen at 480 x 800 on the software renderer: the track's
// chunks with their scenery, coins and props, the hero, the chaser and the run's display. Prints
// the median frame rate of 300 frames, the draw calls per frame and the run's frame in empty frames
// (clear and present, measured after the run in the same process); it never fails. Targets: 100
// frames per second or more with LP_NUM_THREADS=2, at most 40 draw calls a frame (each chunk's
// scenery one merged mesh, coins and repeated props instanced), at most 10 empty frames a frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/render/render_stats.h"
#include "engine/render/window_host.h"
#include "tests/bench/empty_frame.h"
#include "tests/bench/game_run.h"

int main() {
  ::setenv("LP_NUM_THREADS", "2", 0);
  const eng::Options o = game_run::options(eng::HostKind::offscreen, "bench-track-draw");
  std::string error;
  auto host = eng::WindowHost::open(eng::HostKind::offscreen, o, error);
  if (!host) {
    std::printf("bench_track_draw: cannot draw here (%s); nothing measured\n", error.c_str());
    return 0;
  }
  eng::App app(o);
  app.setHost(std::move(host));
  if (!game_run::startRun(app, "bench_track_draw")) return 0;
  for (int i = 0; i < 60; ++i) {
    app.runFrame(game_run::kFrame);
    app.host().present();
  }

  using clock = std::chrono::steady_clock;
  constexpr int kFrames = 300;
  std::vector<double> seconds;
  int mostDrawCalls = 0;
  long drawCalls = 0, triangles = 0;
  for (int i = 0; i < kFrames; ++i) {
    const auto t0 = clock::now();
    app.runFrame(game_run::kFrame);
    app.host().present();
    seconds.push_back(std::chrono::duration<double>(clock::now() - t0).count());
    const eng::RenderStats& stats = eng::renderStats();
    mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
    drawCalls += stats.drawCalls;
    triangles += stats.triangles;
  }
  std::nth_element(seconds.begin(), seconds.begin() + kFrames / 2, seconds.end());
  const double runFps = 1.0 / seconds[kFrames / 2];
  empty_frame::show(app.world());
  const double emptyFps = empty_frame::medianFps(app, kFrames);
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("bench_track_draw: a run at 480 x 800 offscreen, LP_NUM_THREADS=%s, median of %d frames\n",
              threads ? threads : "(unset)", kFrames);
  std::printf("  %.1f frames/s (target 100 or more), %.1f draw calls a frame on average, %d at most (target 40 or "
              "fewer), %ld triangles a frame\n",
              runFps, double(drawCalls) / kFrames, mostDrawCalls, triangles / kFrames);
  std::printf("  empty frame: %7.1f frames/s (clear and present, after the run)\n", emptyFps);
  empty_frame::printRatio(runFps, emptyFps, "target: 10 or fewer");
  return 0;
}
