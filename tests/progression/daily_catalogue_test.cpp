// Every entry of the score service's catalogue, as the game receives it, passes the game's checks.
#include <gtest/gtest.h>

#include <set>

#include "core/hub/modules.h"
#include "tests/progression/main_game_kinds.h"
#include "progression/daily_answer.h"
#include "services/score/catalogue.h"

namespace {

using DailyCatalogue = MainGameKinds;

TEST_F(DailyCatalogue, EveryEntryPassesTheGamesChecks) {
  // The path is joined from adjacent string literals, so the macro must expand to a literal.
  const score::Catalogue catalogue = score::readCatalogue(VELLORAN_CONTENT_DIR "/score/daily.json");
  EXPECT_GE(catalogue.missions.size(), 30u);
  EXPECT_GE(catalogue.challenges.size(), 30u);
  // A fixed day keeps the lines the same on every run.
  const score::CivilDate day{2027, 3, 1};
  for (std::size_t i = 0; i < catalogue.missions.size(); ++i) {
    const std::string line = score::missionLine(catalogue.missions[i], i, day);
    EXPECT_EQ(daily_answer::CheckMission(line), "") << line;
  }
  std::set<std::string> words;
  for (std::size_t i = 0; i < catalogue.challenges.size(); ++i) {
    const std::string line = score::challengeLine(catalogue.challenges[i], i, day);
    EXPECT_EQ(daily_answer::CheckChallenge(line), "") << line;
    // The insert reports false for a word already in the set, so a repeated challenge word fails
    // here.
    EXPECT_TRUE(words.insert(catalogue.challenges[i].word).second) << "twice: " << line;
  }
  // Every pickup kind is asked for somewhere.
  std::set<std::int64_t> kinds;
  for (const auto& mission : catalogue.missions) kinds.insert(mission.pickupKind);
  // The set drops repeats, and the mission check above refuses kinds outside the list, so equal
  // sizes mean that no kind is missing.
  EXPECT_EQ(kinds.size(), Modules::listMissions.size());
}

}  // namespace
