// The generator on the fixture track: where a run starts, what it lays next (the tutorial loop,
// alternatives), scene changes and the bonus road built backwards, and the game-over push.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/hub/modules.h"
#include "tests/track/track_fixture.h"

namespace {

using track_testing::TrackFixture;

// Runs frames of a live run, noting the position of every chunk the generator lays.
std::vector<int> layDuring(TrackFixture& fx, int frames) {
  std::vector<int> laid = fx.shownPositions();
  Modules::statusGame = StatusGame::play;
  const eng::Object* last = &fx.generator().listShowTerrain.back()->gameObject();
  for (int i = 0; i < frames; ++i) {
    fx.frames(1);
    if (&fx.generator().listShowTerrain.back()->gameObject() != last) {
      last = &fx.generator().listShowTerrain.back()->gameObject();
      laid.push_back(fx.shownPositions().back());
    }
  }
  return laid;
}

void expectTouching(TrackFixture& fx, int direction) {
  const auto& row = fx.generator().listShowTerrain;
  for (std::size_t i = 1; i < row.size(); ++i) {
    const float gap = float(direction) * (row[i]->transform().localPosition().z - row[i - 1]->transform().localPosition().z);
    EXPECT_NEAR(gap, 0.5f * (row[i]->lengthTerrain + row[i - 1]->lengthTerrain), 1e-3f)
        << "between chunks " << i - 1 << " and " << i;
  }
}

TEST(TrackGenerator, AFreshProfileStartsAtTheFirstPositionOfSceneZeroCentredOnTheHero) {
  TrackFixture fx;
  fx.generator().ResetTerrain();
  EXPECT_EQ(fx.generator().indexScenesNow, 0);
  EXPECT_EQ(fx.shownPositions(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(fx.shownCodes(), (std::vector<std::string>{"T00", "T01", "T02", "T00"}));
  EXPECT_FLOAT_EQ(fx.shownZ().front(), 0.0f);
  expectTouching(fx, 1);
  for (const auto& chunk : fx.generator().listShowTerrain) EXPECT_TRUE(chunk->gameObject().activeSelf());
}

TEST(TrackGenerator, RecyclesOneChunkWhenItsFrontEndIsBehindTheMargin) {
  TrackFixture fx;
  fx.generator().ResetTerrain();
  Modules::statusGame = StatusGame::play;
  TerrainInformation* first = fx.generator().listShowTerrain.front().get();
  // T00 is 10 long: it goes once its centre is 5 + 15 behind the hero.
  while (fx.generator().listShowTerrain.front().get() == first) {
    const float z = first->transform().localPosition().z;
    fx.frames(1);
    if (fx.generator().listShowTerrain.front().get() != first) EXPECT_LE(z - 10.0f * 0.78f / 60.0f, -20.0f + 1e-4f);
    else ASSERT_GT(first->transform().localPosition().z, -20.0f);
  }
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(fx.shownPositions(), (std::vector<int>{1, 2, 3, 4}));
  expectTouching(fx, 1);
  // Nothing moves outside a run.
  Modules::statusGame = StatusGame::menu;
  const auto before = fx.shownZ();
  fx.frames(10);
  EXPECT_EQ(fx.shownZ(), before);
}

TEST(TrackGenerator, TheTutorialRepeatsTheFirstCodesOfItsScene) {
  TrackFixture fx;
  Modules::gameGuide = "YES";
  fx.generator().ResetTerrain();
  const std::vector<int> laid = layDuring(fx, 60 * 40);
  ASSERT_GE(laid.size(), 12u);
  for (std::size_t i = 0; i < laid.size(); ++i) EXPECT_EQ(laid[i], int(i % 4)) << "chunk " << i;
  EXPECT_EQ(Modules::scorePlayer, 0.0f) << "the tutorial scores nothing";
}

TEST(TrackGenerator, AlternativesFollowTheirChance) {
  for (int percent : {0, 100}) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
      TrackFixture fx(seed);
      fx.instance(0, 0).percentRan = percent;
      fx.generator().ResetTerrain();
      // T00 at position 0 may give way to T02; the free T02 outside the window [0, 4) is at 5.
      EXPECT_EQ(fx.shownPositions().front(), percent == 100 ? 5 : 0) << "percent " << percent << ", seed " << seed;
      expectTouching(fx, 1);
    }
  }
}

TEST(TrackGenerator, AChunkThatIsItsOwnAlternativeTakesAnotherFreeInstance) {
  TrackFixture fx;
  Modules::indexTypeTerrain = 1;  // T01, T00, T02, T00, T01, T00
  for (int position : {1, 3}) {
    fx.instance(1, position).listTerrainRan = {"T00"};
    fx.instance(1, position).percentRan = 100;
  }
  fx.generator().ResetTerrain();
  // Position 1 takes the hidden T00 at 5; position 3 then finds the T00 at 1, which 5 left free.
  EXPECT_EQ(fx.shownPositions(), (std::vector<int>{0, 5, 2, 1}));

  fx.instance(1, 1).percentRan = 0;
  fx.generator().ResetTerrain();
  // With 1 on the track and 5 inside the window [3, 7), position 3 keeps its own instance.
  EXPECT_EQ(fx.shownPositions(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(TrackGenerator, AnAlternativeNeverTakesAnInstanceTheWrappingTrackIsAboutToLay) {
  TrackFixture fx;
  Modules::indexRunTerrain = 4;  // positions 4, 5, 0, 1 of T00, T01, T02, T00, T01, T02
  fx.instance(0, 4).listTerrainRan = {"T00"};
  fx.instance(0, 4).percentRan = 100;
  fx.generator().ResetTerrain();
  // The T00 at 0 is laid two chunks later, so position 4 takes the one at 3.
  EXPECT_EQ(fx.shownPositions(), (std::vector<int>{3, 5, 0, 1}));
  EXPECT_EQ(fx.generator().ShownPositions(), (std::vector<int>{4, 5, 0, 1}));
  expectTouching(fx, 1);
}

TEST(TrackGenerator, ANewNormalSceneIsNeverTheOneLeft) {
  TrackFixture fx;
  fx.generator().ResetTerrain();
  fx.generator().SetNewScene(-1);
  EXPECT_EQ(fx.generator().indexScenesNow, 1) << "with one other normal scene it is taken at once";
  EXPECT_EQ(fx.shownPositions(), (std::vector<int>{4, 5, 0, 1})) << "the position is kept";
  EXPECT_FLOAT_EQ(fx.shownZ().front(), 0.0f);

  fx.generator().listIndexScenesNormal = {0, 1, 2};
  std::set<int> reached;
  for (int i = 0; i < 40; ++i) {
    const int before = fx.generator().indexScenesNow;
    fx.generator().SetNewScene(-1);
    EXPECT_NE(fx.generator().indexScenesNow, before);
    reached.insert(fx.generator().indexScenesNow);
  }
  EXPECT_EQ(reached, (std::set<int>{0, 1, 2}));

  // With no other normal scene the run stays where it is rather than searching for ever.
  fx.generator().listIndexScenesNormal = {fx.generator().indexScenesNow};
  const int only = fx.generator().indexScenesNow;
  fx.generator().SetNewScene(-1);
  EXPECT_EQ(fx.generator().indexScenesNow, only);
  EXPECT_EQ(fx.generator().listShowTerrain.size(), 4u);
}

TEST(TrackGenerator, TheBonusRoadIsBuiltBackwardsThenRunForwardsAndLeadsBackToTheSceneLeft) {
  TrackFixture fx;
  Modules::indexTypeTerrain = 1;
  fx.generator().ResetTerrain();
  Modules::statusGame = StatusGame::play;
  Modules::speedGame = 0.9f;
  fx.generator().SetBonusScene();
  TerrainController& g = fx.generator();
  EXPECT_EQ(g.indexScenesNow, 2);
  EXPECT_EQ(g.runFront, -1);
  EXPECT_EQ(Modules::speedGame, 0.0f);
  // Laid from the end of the sequence, each behind the one before.
  EXPECT_EQ(fx.shownPositions(), (std::vector<int>{6, 5, 4, 3, 2}));
  EXPECT_FLOAT_EQ(fx.shownZ().front(), 0.0f);
  expectTouching(fx, -1);

  // The row stands still while the chest is shown, then runs towards +z ever faster.
  fx.frames(60);
  EXPECT_FLOAT_EQ(fx.shownZ().front(), 0.0f);
  int recycled = 0;
  while (g.runFront == -1 && recycled < 50) {
    TerrainInformation* rearmost = g.listShowTerrain.back().get();
    TerrainInformation* foremost = g.listShowTerrain.front().get();
    const float before = rearmost->transform().localPosition().z;
    fx.frames(1);
    if (g.runFront != -1) break;
    EXPECT_GE(rearmost->transform().localPosition().z, before) << "moving towards +z";
    if (g.listShowTerrain.front().get() != foremost) {
      ++recycled;
      EXPECT_FALSE(foremost->gameObject().activeSelf());
      EXPECT_GE(rearmost->transform().localPosition().z, -15.0f) << "the foremost goes once the rearmost is within the margin";
      EXPECT_NEAR(g.listShowTerrain.back()->transform().localPosition().z,
                  rearmost->transform().localPosition().z -
                      0.5f * (rearmost->lengthTerrain + g.listShowTerrain.back()->lengthTerrain),
                  1e-3f);
    }
  }
  EXPECT_GE(recycled, 2);
  ASSERT_EQ(g.runFront, 1) << "the row turned round";
  EXPECT_FLOAT_EQ(Modules::speedGame, 0.9f);
  EXPECT_TRUE(Modules::startBonusRoad);
  expectTouching(fx, 1);
  EXPECT_EQ(fx.shownPositions().front(), 0) << "the rearmost chunk now comes first";

  // Running forwards to the end of the bonus sequence, which lays nothing more while on the road.
  Modules::useBonus = true;
  fx.frames(60 * 30);
  EXPECT_TRUE(g.listShowTerrain.empty() || fx.shownPositions().back() == 6);
  g.SetNewScene(-1);
  EXPECT_EQ(g.indexScenesNow, 1) << "back to the normal scene that was left";
  EXPECT_EQ(g.oldIndexScenesNow, -1);
}

TEST(TrackGenerator, TheGameOverPushMovesTheTrackBackThreeUnits) {
  TrackFixture fx;
  fx.generator().ResetTerrain();
  Modules::statusGame = StatusGame::over;
  int frames = 0;
  while (!Modules::runGameOverEffect && frames < 100) {
    fx.frames(1);
    ++frames;
  }
  EXPECT_TRUE(Modules::getPointFirst);
  EXPECT_EQ(frames, 13) << "0.25 a frame until past 3";
  EXPECT_FLOAT_EQ(fx.shownZ().front(), 3.25f);
  fx.frames(5);
  EXPECT_FLOAT_EQ(fx.shownZ().front(), 3.25f);
}

}  // namespace
