// The preferences store's cost in a frame: a frame that saves does twenty setString + commit in a
// row (every profile saver commits before it returns) on a store of about 150 keys, then one flush
// at the end of the frame. Target: under 4 ms per frame.
// The store is written under $VELLORAN_BENCH_DIR, or the system's temp folder; put it on the disk
// the game's data folder is on, since the flush's fsync dominates.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/prefs/prefs.h"

namespace {

namespace fs = std::filesystem;

fs::path benchFolder() {
  const char* dir = std::getenv("VELLORAN_BENCH_DIR");
  fs::path base = dir && *dir ? fs::path(dir) : fs::temp_directory_path();
  return base / fmt::format("velloran-bench-prefs-{}", ::getpid());
}

// About the size of a grown-up profile: 75 values, each with its guard copy, plus plain ints.
void fill(eng::Prefs& prefs) {
  for (int i = 0; i < 70; ++i) {
    prefs.setString(fmt::format("ProfileValue{:02}", i), fmt::format("{}", 1000 + i * 37));
    prefs.setString(fmt::format("ProfileValue{:02}mh", i), fmt::format("Xq{}zK/{}", i * 7, i));
  }
  for (const char* part : {"Year", "Month", "Day", "Hour", "Minute", "Second"}) {
    prefs.setInt(fmt::format("GetSkis{}", part), 12);
    prefs.setInt(fmt::format("GetKey{}", part), 34);
  }
  prefs.setInt("SaveVersionCode", 3);
  prefs.setInt("SaveTotalUseGame", 41);
}

void frameOfTwentyCommits(benchmark::State& state) {
  eng::log::setLevel(eng::log::Level::warning);
  const fs::path folder = benchFolder();
  {
    eng::Prefs prefs(folder / "prefs.json");
    fill(prefs);
    prefs.commit();
    prefs.flush();
    int n = 0;
    for (auto _ : state) {
      for (int i = 0; i < 20; ++i) {
        prefs.setString(fmt::format("ProfileValue{:02}", i), fmt::format("{}", ++n));
        prefs.commit();
      }
      prefs.flush();
    }
    state.counters["keys"] = double(prefs.size());
    state.counters["bytes"] = double(prefs.serialize().size());
    state.SetLabel("one frame: 20 x (setString + commit) + flush; target < 4 ms");
  }
  fs::remove_all(folder);
}
BENCHMARK(frameOfTwentyCommits)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts on their own: one commit, and (argument 1) one commit with its flush to the disk.
void commitAlone(benchmark::State& state) {
  eng::log::setLevel(eng::log::Level::warning);
  const bool flush = state.range(0) != 0;
  const fs::path folder = benchFolder();
  {
    eng::Prefs prefs(folder / "prefs.json");
    fill(prefs);
    int n = 0;
    for (auto _ : state) {
      prefs.setString("ProfileValue00", fmt::format("{}", ++n));
      prefs.commit();
      if (flush) prefs.flush();
    }
  }
  fs::remove_all(folder);
}
BENCHMARK(commitAlone)->ArgName("flush")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
