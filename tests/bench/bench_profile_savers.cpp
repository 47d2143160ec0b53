// A frame of the game-over sequence's kind: twenty profile savers in a row, each committing the
// store, then the end-of-frame flush (target: under 4 ms).
#include <benchmark/benchmark.h>

#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "tests/support/test_app.h"

namespace {

void BM_FrameOfTwentySavers(benchmark::State& state) {
  eng::log::setLevel(eng::log::Level::warning);
  eng::testing::TestApp t;
  Modules::LoadDataSave();
  Modules::SaveSettingValue();  // a full profile on disk, as after some play
  for (auto _ : state) {
    ++Modules::totalCoin;
    Modules::SaveCoin();
    Modules::SaveScore();
    Modules::SaveKey();
    Modules::SaveSkis();
    Modules::SaveHeadStart();
    Modules::SaveScoreBooster();
    Modules::SaveBonusWinFirst();
    Modules::SaveIndexTypeTerrain();
    Modules::SaveIndexRunTerrain();
    Modules::SavePointRunTerrain();
    Modules::SavePointHeroTerrain();
    Modules::SaveCodeRunTerrain();
    Modules::SaveDataMissions();
    Modules::SaveDataChallenge();
    Modules::SaveLevelMagnet();
    Modules::SaveListHeroUnlock();
    Modules::SaveListSkisUnlock();
    Modules::SaveGameGuide();
    Modules::SaveRateGame();
    Modules::SaveCheckInviteFB();
    t.app().runFrame(1.0f / 60.0f);  // the frame's end flushes the store once
  }
  state.counters["savers"] = 20;
}
BENCHMARK(BM_FrameOfTwentySavers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
