// The showcase scene (meshes under fog and bend, a panel of text in eleven languages, a button, a
// slider and a scroll list) drawn offscreen at 480 x 800 on the software renderer, against an empty
// frame (clear and present) in the same run. Prints the median frame rate of 300 frames and the
// rate over the whole run, the draw calls per frame and the processor time of all threads a frame
// (steadier than the clock on a shared machine), and the showcase's frame in empty frames; it never
// fails. Target: 200 frames per second or
// more with LP_NUM_THREADS=2.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/render/render_stats.h"
#include "engine/render/window_host.h"
#include "tests/bench/empty_frame.h"
#include "tests/support/test_app.h"

namespace {

constexpr int kFrames = 300;

struct Figures {
  double fps;
  double meanFps;  // the frames over their whole time: one frame's drawing overlaps the next
  double cpuMs;  // processor time of every thread (the renderer's too) per frame
  eng::RenderStats stats;
};

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

Figures measure(eng::App& app) {
  using clock = std::chrono::steady_clock;
  for (int i = 0; i < 30; ++i) {
    app.runFrame(1.0f / 60.0f);
    app.host().present();
  }
  std::vector<double> seconds;
  const double cpu0 = processSeconds();
  const auto start = clock::now();
  for (int i = 0; i < kFrames; ++i) {
    const auto t0 = clock::now();
    app.runFrame(1.0f / 60.0f);
    app.host().present();
    seconds.push_back(std::chrono::duration<double>(clock::now() - t0).count());
  }
  const double cpuMs = (processSeconds() - cpu0) * 1000.0 / kFrames;
  const double meanFps = kFrames / std::chrono::duration<double>(clock::now() - start).count();
  std::nth_element(seconds.begin(), seconds.begin() + kFrames / 2, seconds.end());
  return {1.0 / seconds[kFrames / 2], meanFps, cpuMs, eng::renderStats()};
}

}  // namespace

int main() {
  ::setenv("LP_NUM_THREADS", "2", 0);
  eng::log::setLevel(eng::log::Level::warning);
  eng::Options o;
  o.host = eng::HostKind::offscreen;
  o.contentDir = std::getenv("SHOW_DIR") ? std::getenv("SHOW_DIR") : VELLORAN_CONTENT_DIR;
  o.scene = std::getenv("SHOW_SCENE") ? std::getenv("SHOW_SCENE") : "showcase";
  o.dataDir = eng::testing::freshTempDir("bench-showcase");
  std::string error;
  auto host = eng::WindowHost::open(eng::HostKind::offscreen, o, error);
  if (!host) {
    std::printf("bench_showcase: cannot draw here (%s); nothing measured\n", error.c_str());
    return 0;
  }
  eng::App app(o);
  app.setHost(std::move(host));
  if (!app.start(eng::GameSetup{})) {
    std::printf("bench_showcase: the showcase did not start; nothing measured\n");
    return 0;
  }
  const Figures showcase = measure(app);

  empty_frame::show(app.world());
  const Figures empty = measure(app);

  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("bench_showcase: 480 x 800 offscreen, LP_NUM_THREADS=%s, median of %d frames\n",
              threads ? threads : "(unset)", kFrames);
  std::printf("  showcase:    %7.1f frames/s (%.1f over the run), %d draw calls a frame (%d triangles, %d interface quads), %.2f ms of processor time a frame\n",
              showcase.fps, showcase.meanFps, showcase.stats.drawCalls, showcase.stats.triangles, showcase.stats.canvasQuads, showcase.cpuMs);
  std::printf("  empty frame: %7.1f frames/s (%.1f over the run), %.2f ms of processor time a frame\n", empty.fps,
              empty.meanFps, empty.cpuMs);
  empty_frame::printRatio(showcase.fps, empty.fps, "no target; the figure to compare from change to change");
  return 0;
}
