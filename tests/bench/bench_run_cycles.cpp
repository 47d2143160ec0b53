// Memory over many runs of the real game on the headless host: 500 cycles of tap to play, a
// second and a half of running with a pickup of each kind, the pause, and home to the menu, with
// the resident memory read after each. Prints how much it grew per cycle after the first few
// (target: nothing, so a long session on a phone never runs out), beside a single run as long as
// all the cycles' running together, measured the same way in the same process; it never fails.
//
//   bench_run_cycles [CYCLES]   (fewer cycles, for a run under a memory profiler)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/hub/modules.h"
#include "engine/input/input.h"
#include "tests/bench/game_run.h"

namespace {

int kCycles = 500;
constexpr int kSettled = 20;  // cycles after which nothing should grow any more
constexpr int kRunFrames = 90;
constexpr const char* kPickups[] = {"coin", "magnet", "jetpack", "sneaker", "xpoint", "hoverboard", "key", "trampoline"};

double residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

template <class Done>
bool runUntil(eng::App& app, Done done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) app.runFrame(game_run::kFrame);
  return done();
}

void frames(eng::App& app, int n) {
  for (int i = 0; i < n; ++i) app.runFrame(game_run::kFrame);
}

// Gives the hero one item a third of the way through every 15 frames, as if it had run through it.
void runWithPickups(eng::App& app, int runFrames, int& next) {
  for (int i = 0; i < runFrames; i += 15) {
    std::string error;
    if (!app.dump().call(app.world(), "hero.pickUp", kPickups[next++ % std::size(kPickups)], error))
      std::printf("bench_run_cycles: %s\n", error.c_str());
    frames(app, 15);
  }
}

bool tapToPlay(eng::App& app) {
  eng::input().pointerDown({240, 400});
  app.runFrame(game_run::kFrame);
  eng::input().pointerUp({240, 400});
  return runUntil(app, [] { return Modules::statusGame == StatusGame::play; }, 60 * 10);
}

bool pauseAndGoHome(eng::App& app) {
  eng::input().keyDown(eng::Key::back);
  app.runFrame(game_run::kFrame);
  bool pressed = false;
  for (int i = 0; i < 120 && !pressed; ++i) {
    pressed = app.scriptHooks().press("ButtonHomeClick");
    app.runFrame(game_run::kFrame);
  }
  return pressed && runUntil(app, [] { return Modules::statusGame == StatusGame::menu; }, 60 * 10);
}

// Growth per cycle from the settled cycle to the last, in KB.
double growthPerCycle(const std::vector<double>& kb) {
  return (kb.back() - kb[kSettled]) / double(kb.size() - 1 - kSettled);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) kCycles = std::max(kSettled + 2, std::atoi(argv[1]));
  eng::App app(game_run::options(eng::HostKind::headless, "bench-run-cycles"));
  if (!game_run::startRun(app, "bench_run_cycles")) return 0;
  int pickup = 0;

  // The baseline: one run as long as all the cycles' running, read every cycle's worth of frames.
  std::vector<double> longRun;
  for (int c = 0; c < kCycles && Modules::statusGame == StatusGame::play; ++c) {
    runWithPickups(app, kRunFrames, pickup);
    longRun.push_back(residentKb());
  }
  const bool longRunLasted = int(longRun.size()) == kCycles;
  if (!pauseAndGoHome(app)) {
    std::printf("bench_run_cycles: the long run did not go home; nothing measured\n");
    return 0;
  }

  std::vector<double> cycles;
  for (int c = 0; c < kCycles; ++c) {
    if (!tapToPlay(app)) {
      std::printf("bench_run_cycles: cycle %d did not start a run; nothing measured\n", c);
      return 0;
    }
    runWithPickups(app, kRunFrames, pickup);
    if (!pauseAndGoHome(app)) {
      std::printf("bench_run_cycles: cycle %d did not go home; nothing measured\n", c);
      return 0;
    }
    cycles.push_back(residentKb());
  }

  std::printf("bench_run_cycles: %d cycles of tap to play, %d frames of running with pickups, pause and home\n",
              kCycles, kRunFrames);
  std::printf("  cycles:   resident %.0f KB after cycle %d, %.0f KB after cycle %d: %.2f KB a cycle (target: 0)\n",
              cycles[kSettled], kSettled, cycles.back(), kCycles, growthPerCycle(cycles));
  if (longRunLasted)
    std::printf("  long run: resident %.0f KB after %d stretches, %.0f KB after %d: %.2f KB a stretch (baseline)\n",
                longRun[kSettled], kSettled, longRun.back(), kCycles, growthPerCycle(longRun));
  else
    std::printf("  long run: ended after %zu of %d stretches; no baseline\n", longRun.size(), kCycles);
  return 0;
}
