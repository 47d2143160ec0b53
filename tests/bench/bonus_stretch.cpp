/*
 * Plays a balloon flight, then a bonus road, then two seconds of normal track, timing each frame
 * into one shared vector from which the summary line is printed. Progress is read from the global
 * Modules state between frames. The stages are chained with &&, so a failed one keeps the next
 * from starting, but the frames gathered until then still count.
 */
#include "tests/bench/bonus_stretch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/hub/modules.h"
#include "runner/hero_dump.h"
#include "tests/bench/game_run.h"

namespace bonus_stretch {

namespace {

using clock = std::chrono::steady_clock;

// Frames until `done`, each timed into `ms`; false when it never came.
template <class Done>
bool timedUntil(eng::App& app, std::vector<double>& ms, Done done, float seconds) {
  // The limit is game time, not wall time: 30 seconds is about 1800 frames however long they take.
  // A condition that already holds runs no frame.
  for (int i = 0; i < int(seconds / game_run::kFrame) && !done(); ++i) {
    const auto t0 = clock::now();
    app.runFrame(game_run::kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(clock::now() - t0).count());
  }
  return done();
}

bool pickUp(const char* kind, const char* benchmark) {
  std::string error;
  if (CallHero("pickUp", kind, error)) return true;
  std::printf("%s: %s\n", benchmark, error.c_str());
  return false;
}

}  // namespace

void Run(eng::App& app, const char* benchmark) {
  if (Modules::statusGame != StatusGame::play) {
    std::printf("%s: the run had ended; no balloon or bonus road measured\n", benchmark);
    return;
  }
  std::vector<double> ms;
  const auto playing = [] { return Modules::statusGame == StatusGame::play; };
  const bool balloon = pickUp("balloon", benchmark) && timedUntil(app, ms, playing, 30.0f);
  const bool road = balloon && pickUp("roadBonus", benchmark) &&
                    timedUntil(app, ms, [] { return Modules::statusGame == StatusGame::bonusEffect; }, 10.0f) &&
                    timedUntil(app, ms, [] { return Modules::statusGame == StatusGame::play && !Modules::useBonus; },
                               60.0f);
  // A little of the normal track again after it.
  timedUntil(app, ms, [] { return false; }, 2.0f);
  // On an empty vector size() - 1 in the lambda below would wrap around.
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  // Nearest rank in the sorted times: of 2000 frames, 0.999 picks index 1998, the second slowest;
  // up to 1000 frames it picks the slowest.
  const auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))]; };
  const double median = at(0.5);
  const double tail = at(0.999);
  std::printf("%s: balloon flight and bonus road (%s): %zu frames, 99.9th percentile %.3f ms against a median of "
              "%.3f ms, ratio %.2f, worst %.3f ms\n",
              benchmark, road ? "both done" : balloon ? "the bonus road never ended" : "the balloon never landed",
              ms.size(), tail, median, median > 0.0 ? tail / median : 0.0, ms.back());
}

}  // namespace bonus_stretch
