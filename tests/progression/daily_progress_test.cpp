// Letters count only at their place in the word, and the challenge's reward is drawn in its range.
#include "progression/daily_progress.h"

#include <gtest/gtest.h>

#include <set>

#include "core/hub/modules.h"
#include "tests/progression/main_game_kinds.h"

namespace {

using DailyProgress = MainGameKinds;

void accept(const std::string& data) {
  Modules::dataChallengeUse = data;
  Modules::ResetChallenge();
}

TEST_F(DailyProgress, LettersCountInOrderOnly) {
  Modules::totalKey = 0;
  accept("a;b;ABBA;1;3,3");
  ASSERT_EQ(Modules::listTextRequire, (std::vector<std::string>{"A", "B", "B", "A"}));
  daily_progress::CountChallengeLetter(0, "A");
  // A second letter laid at the same place, and one laid ahead of its place, add nothing.
  daily_progress::CountChallengeLetter(0, "A");
  daily_progress::CountChallengeLetter(2, "B");
  EXPECT_EQ(Modules::listTextColect.size(), 1u);
  daily_progress::CountChallengeLetter(1, "B");
  daily_progress::CountChallengeLetter(2, "B");
  EXPECT_EQ(Modules::totalKey, 0);
  daily_progress::CountChallengeLetter(3, "A");
  EXPECT_EQ(Modules::totalKey, 3);
  EXPECT_EQ(Modules::dataChallengeUse, "");
  EXPECT_EQ(Modules::dataChallengeOld, "a;b;ABBA;1;3,3");
  EXPECT_FALSE(Modules::newChallenge);
}

TEST_F(DailyProgress, RewardIsDrawnFromMinUpToMax) {
  std::set<int> drawn;
  for (int run = 0; run < 200; ++run) {
    accept("a;b;RUN;1;10,20");
    drawn.insert(Modules::totalBonusChallenge);
  }
  EXPECT_EQ(*drawn.begin(), 10);
  EXPECT_EQ(*drawn.rbegin(), 19);
  accept("a;b;RUN;1;7,7");
  EXPECT_EQ(Modules::totalBonusChallenge, 7);
}

TEST_F(DailyProgress, ASavedGoalThatFailsTheChecksIsDropped) {
  Modules::dataMissionsUse = "7;x;9;10;1;5";
  Modules::ResetMissions();
  EXPECT_EQ(Modules::dataMissionsUse, "");
  accept("a;b;R1N;1;10,20");
  EXPECT_EQ(Modules::dataChallengeUse, "");
}

}  // namespace
