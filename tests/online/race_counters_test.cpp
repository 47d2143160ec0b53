// The race counters across posts in flight: a race that ends during a post goes with the next
// one, and two posts at once never carry the same results twice.
#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "online/race_counters.h"

namespace {

TEST(RaceCounters, TwoPostsInFlightShareNothingAndAFailedOneGivesBack) {
  Modules::ResetAllValues();
  Modules::winNow = 2;
  Modules::failNow = 1;
  const RaceIncrements first = ReserveRaceIncrements();
  EXPECT_EQ(first.win, 2);
  EXPECT_EQ(first.fail, 1);
  // A race lost while the first post is on its way.
  Modules::loseNow = 1;
  const RaceIncrements second = ReserveRaceIncrements();
  EXPECT_EQ(second.win, 0);
  EXPECT_EQ(second.lose, 1);
  EXPECT_EQ(second.fail, 0);
  CommitRaceIncrements(first);
  EXPECT_EQ(Modules::winNow, 0);
  EXPECT_EQ(Modules::loseNow, 1);
  EXPECT_EQ(Modules::failNow, 0);
  ReleaseRaceIncrements(second);
  const RaceIncrements retry = ReserveRaceIncrements();
  EXPECT_EQ(retry.lose, 1);
  CommitRaceIncrements(retry);
  EXPECT_EQ(Modules::loseNow, 0);
}

}  // namespace
