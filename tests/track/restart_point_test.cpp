// Where the next run starts: the restart point the generator works out, what the profile keeps of
// it, how a later start rebuilds the same stretch of track, and a saved point the content no
// longer has.
#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "tests/track/track_fixture.h"

namespace {

using track_testing::TrackFixture;

// Runs the track until the chunk at `position` of the scene is the first on it.
void runUntilFirst(TrackFixture& fx, int position) {
  Modules::statusGame = StatusGame::play;
  for (int i = 0; i < 60 * 60 && fx.shownPositions().front() != position; ++i) fx.frames(1);
  ASSERT_EQ(fx.shownPositions().front(), position);
  Modules::statusGame = StatusGame::over;
  Modules::runGameOverEffect = true;
}

TEST(TrackRestartPoint, KeepsTheTrackWhenItsFirstChunksMayStandFirst) {
  TrackFixture fx;
  fx.generator().ResetTerrain();
  runUntilFirst(fx, 2);  // T02 then T00, both for the menu
  const float z = fx.shownZ().front();
  EXPECT_EQ(fx.generator().GetPointRunTerrain(), glm::vec4(0, 2, z, 0));
  EXPECT_EQ(fx.generator().listCodeTerrain, "T02;T00;T01;T02");
}

TEST(TrackRestartPoint, StartsAFreshTrackAtTheFirstChunkWhenTheSecondMayNotStandFirst) {
  TrackFixture fx;
  fx.generator().ResetTerrain();  // T00, then T01 which may not stand first
  EXPECT_EQ(fx.generator().GetPointRunTerrain(), glm::vec4(0, 0, 0, 0));
  EXPECT_EQ(fx.generator().listCodeTerrain, "T00;T01;T02;T00");
}

TEST(TrackRestartPoint, FallsBackToTheNearestEarlierChunkThatMayStandFirst) {
  TrackFixture fx;
  fx.generator().ResetTerrain();
  runUntilFirst(fx, 1);
  EXPECT_EQ(fx.generator().GetPointRunTerrain(), glm::vec4(0, 0, 0, 0));
  EXPECT_EQ(fx.generator().listCodeTerrain, "");

  // With no earlier one the point cannot be worked out, and the hub keeps the one it had.
  fx.instance(0, 0).supportMenu = false;
  Modules::indexRunTerrain = 3;
  EXPECT_EQ(fx.generator().GetPointRunTerrain().y, -1.0f);
  Modules::UpdateIndexRunTerrain();
  EXPECT_EQ(Modules::indexRunTerrain, 3);
}

TEST(TrackRestartPoint, OutsideANormalSceneTheRunRestartsAtTheBeginning) {
  TrackFixture fx;
  fx.generator().ResetTerrain();
  fx.generator().SetBonusScene();
  EXPECT_EQ(fx.generator().GetPointRunTerrain(), glm::vec4(0));
}

TEST(TrackRestartPoint, ASavedTrackIsRebuiltWithItsAlternativesByTheNextStart) {
  const auto data = eng::testing::freshTempDir("track-restart");
  {
    TrackFixture fx(data);
    // This time T00 at position 0 gives way to the free T02 at 5.
    fx.instance(0, 0).percentRan = 100;
    fx.generator().ResetTerrain();
    ASSERT_EQ(fx.shownPositions(), (std::vector<int>{5, 1, 2, 3}));
    Modules::UpdateIndexRunTerrain();
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::listCodeTerrain, "T02;T01;T02;T00");
  }
  TrackFixture next(data);
  EXPECT_EQ(Modules::listCodeTerrain, "T02;T01;T02;T00");
  // No chance of an alternative now: only the saved codes can bring the T02 back.
  next.generator().ResetTerrain();
  EXPECT_EQ(next.shownPositions(), (std::vector<int>{5, 1, 2, 3}));
  EXPECT_EQ(next.shownCodes(), (std::vector<std::string>{"T02", "T01", "T02", "T00"}));
  EXPECT_EQ(next.generator().listCodeTerrain, "") << "every saved code was used";

  // A saved code that is no alternative of its position gives the base chunk, and is used up.
  Modules::listCodeTerrain = "T01;T01";
  next.generator().ResetTerrain();
  EXPECT_EQ(next.shownPositions(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(next.generator().listCodeTerrain, "");
}

TEST(TrackRestartPoint, APointTheContentNoLongerHasStartsOnTheDefaultTrack) {
  const struct {
    int scene, position;
  } cases[] = {{7, 0}, {0, 6}, {1, -2}, {-1, 0}, {2, 1}};
  for (const auto& c : cases) {
    TrackFixture fx;
    Modules::indexTypeTerrain = c.scene;
    Modules::indexRunTerrain = c.position;
    Modules::pointRunTerrain = 12.0f;
    Modules::pointHeroTerrain = 3.0f;
    Modules::listCodeTerrain = "T02;T02";
    fx.generator().ResetTerrain();
    EXPECT_EQ(fx.generator().indexScenesNow, 0) << c.scene << ", " << c.position;
    EXPECT_EQ(fx.shownPositions(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(fx.shownZ().front(), 0.0f);
    EXPECT_EQ(Modules::pointHeroTerrain, 0.0f) << "the hero stands on the default track's ground";
  }
}

}  // namespace
