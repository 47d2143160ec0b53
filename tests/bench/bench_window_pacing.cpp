// Frame pacing of the windowed host (needs a display: xvfb-run -a -s "-screen 0 1280x2048x24"
// bench_window_pacing; without one it says so and measures nothing): a live run of the real
// game paced by the host as the game is, at 60 frames a second with vertical sync off, once at the
// phone's 480 x 800 and once at 1080 x 1920, where the software renderer cannot keep up. Each
// frame's fence tells when the card finished it; prints the frames still being drawn when a new one
// is handed over and how long after its start a frame was seen finished (looked at after each
// frame and at the start of the next), beside the frame period
// (target: never more than one frame in flight, so what the player sees is at most a frame
// behind); it never fails.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/window_host.h"
#include "tests/bench/game_run.h"

namespace {

using Clock = std::chrono::steady_clock;

struct InFlight {
  GLsync fence;
  Clock::time_point start;
};

// False when there is no window to measure in.
bool measure(int width, int height) {
  eng::Options o = game_run::options(eng::HostKind::windowed, "bench-window-pacing");
  o.width = width;
  o.height = height;
  std::string error;
  auto opened = eng::WindowHost::open(eng::HostKind::windowed, o, error);
  if (!opened) {
    std::printf("bench_window_pacing: no window here (%s); nothing measured\n", error.c_str());
    return false;
  }
  eng::WindowHost& host = *opened;
  eng::App app(o);
  app.setHost(std::move(opened));
  if (!game_run::startRun(app, "bench_window_pacing")) return false;

  const int kFrames = width > 480 ? 120 : 240;
  std::deque<InFlight> inFlight;
  std::vector<double> finishedMs;
  int mostInFlight = 0;
  const auto poll = [&] {
    while (!inFlight.empty() &&
           glClientWaitSync(inFlight.front().fence, GL_SYNC_FLUSH_COMMANDS_BIT, 0) != GL_TIMEOUT_EXPIRED) {
      finishedMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - inFlight.front().start).count());
      glDeleteSync(inFlight.front().fence);
      inFlight.pop_front();
    }
  };
  const auto begun = Clock::now();
  for (int i = 0; i < kFrames; ++i) {
    host.pollEvents(eng::input());
    const float seconds = host.nextFrameSeconds();
    poll();
    const auto start = Clock::now();
    app.runFrame(seconds);
    host.present();
    inFlight.push_back({glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), start});
    glFlush();
    // The frame just handed over does not count: the ones before it still drawing do.
    poll();
    mostInFlight = std::max(mostInFlight, int(inFlight.size()) - 1);
  }
  const double wallSeconds = std::chrono::duration<double>(Clock::now() - begun).count();
  glFinish();
  poll();
  std::sort(finishedMs.begin(), finishedMs.end());
  const double period = 1000.0 / 60.0;
  const double median = finishedMs[finishedMs.size() / 2], worst = finishedMs.back();
  std::printf("  %4d x %4d: %5.1f frames/s, at most %d frame(s) still drawing when one is handed over (target: 1 or "
              "fewer); a frame is seen done %.1f ms after its start (median), %.1f ms at worst: %.1f and %.1f "
              "frame periods of %.1f ms\n",
              width, height, kFrames / wallSeconds, mostInFlight, median, worst, median / period, worst / period,
              period);
  return true;
}

}  // namespace

int main() {
  ::setenv("LP_NUM_THREADS", "2", 0);
  std::printf("bench_window_pacing: a run in the window, paced by the host, LP_NUM_THREADS=%s\n",
              std::getenv("LP_NUM_THREADS"));
  if (measure(480, 800)) measure(1080, 1920);
  return 0;
}
