// Gameplay recording's cost: a live run of the real game drawn offscreen at 480 x 800, measured in
// alternating stretches without and with a recording (frames read back, encoded to H.264 on the
// worker; on this host a frame waits for the encoder rather than dropping a frame, so its whole
// cost shows). Prints the median frame rate of each and their ratio; target: recording keeps at
// least 80 % of the frame rate without it. It never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/record/recording.h"
#include "engine/render/window_host.h"
#include "tests/bench/game_run.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void frames(eng::App& app, int n, std::vector<double>* seconds) {
  for (int i = 0; i < n; ++i) {
    const auto t0 = Clock::now();
    app.runFrame(game_run::kFrame);
    app.host().present();
    if (seconds) seconds->push_back(std::chrono::duration<double>(Clock::now() - t0).count());
  }
}

}  // namespace

int main() {
  ::setenv("LP_NUM_THREADS", "2", 0);
  eng::Options o = game_run::options(eng::HostKind::offscreen, "bench-recording");
  o.width = 480;
  o.height = 800;
  std::string error;
  auto host = eng::WindowHost::open(eng::HostKind::offscreen, o, error);
  if (!host) {
    std::printf("bench_recording: cannot draw here (%s); nothing measured\n", error.c_str());
    return 0;
  }
  eng::App app(o);
  app.setHost(std::move(host));
  if (!game_run::startRun(app, "bench_recording")) return 0;
  for (int i = 0; i < 600 && !eng::Recording::ready(); ++i) {
    frames(app, 1, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!eng::Recording::ready()) {
    std::printf("bench_recording: the recording service never became ready (see the log); nothing measured\n");
    return 0;
  }
  frames(app, 60, nullptr);

  constexpr int kRounds = 4, kStretch = 90;
  std::vector<double> plain, recorded;
  for (int round = 0; round < kRounds; ++round) {
    frames(app, kStretch, &plain);
    eng::Recording::start();
    frames(app, 5, nullptr);  // the encoder opens on its worker
    frames(app, kStretch, &recorded);
    eng::Recording::stop();
  }
  const double plainFps = 1.0 / median(plain), recordedFps = 1.0 / median(recorded);
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("bench_recording: a run at 480 x 800 offscreen, LP_NUM_THREADS=%s, %d stretches of %d frames each way\n",
              threads ? threads : "(unset)", kRounds, kStretch);
  std::printf("  without recording: %6.1f frames/s (median)\n", plainFps);
  std::printf("  recording:         %6.1f frames/s (median), 30 video frames a second of game time\n", recordedFps);
  std::printf("  ratio: %.2f (target: 0.80 or more)\n", recordedFps / plainFps);
  return 0;
}
