// The daily catalogue: a broken one is named with its file, JSON path and what was expected.
#include <gtest/gtest.h>

#include <fstream>

#include "services/score/catalogue.h"
#include "tests/support/test_app.h"

namespace score {
namespace {

// Checks the sample file and then the exact text of the lines, built from fixed entries so that
// editing the sample cannot change the result.
TEST(Catalogue, TheSampleReadsAndMakesLinesTheGameAccepts) {
  const Catalogue catalogue = readCatalogue(std::filesystem::path(VELLORAN_CONTENT_DIR) / "score" / "daily.json");
  ASSERT_FALSE(catalogue.missions.empty());
  ASSERT_FALSE(catalogue.challenges.empty());
  // The first field is the slot counted from 1, so slot 6 gives 7. The day follows as 20270309,
  // then the entry's four numbers in order.
  EXPECT_EQ(missionLine({2, 10, 1, 5}, 6, {2027, 3, 9}), "7;20270309;2;10;1;5");
  EXPECT_EQ(challengeLine({"RUN", 1, 10, 20}, 0, {2027, 3, 9}), "1;20270309;RUN;1;10,20");
  EXPECT_EQ(slotOfDay({2027, 3, 9}, 5), slotOfDay({2027, 3, 9}, 5));
  // The next day takes the next slot and wraps: with 5 entries, slot 4 is followed by slot 0.
  EXPECT_EQ((slotOfDay({2027, 3, 9}, 5) + 1) % 5, slotOfDay({2027, 3, 10}, 5));
}

// Each case pairs a broken text with a part of the message it must cause, and the message must
// also begin its complaint with the file's path.
TEST(Catalogue, NamesWhatIsWrongAndWhere) {
  const auto dir = eng::testing::freshTempDir("catalogue");
  // Valid entries to build cases from. With word placed first, the faulty challenge is the second,
  // so its path must say index 1.
  const std::string good = R"({"pickupKind": 0, "count": 1, "rewardKind": 0, "amount": 1})";
  const std::string word = R"({"word": "RUN", "rewardKind": 0, "min": 1, "max": 2})";
  const std::vector<std::pair<std::string, std::string>> cases{
      {"{", "not JSON"},
      {"[]", "/: expected an object"},
      {R"({"challenges": []})", "/missions: expected a list"},
      {R"({"missions": [)" + good + R"(], "challenges": [], "extra": 1})", "/extra: expected no such field here"},
      {R"({"missions": [{"pickupKind": 0, "count": 0, "rewardKind": 0, "amount": 1}], "challenges": []})",
       "/missions/0/count: expected a whole number from 1"},
      {R"({"missions": [{"pickupKind": 0, "count": 1, "rewardKind": 5, "amount": 1}], "challenges": []})",
       "/missions/0/rewardKind: expected a whole number from 0 to 4"},
      {R"({"missions": [{"pickupKind": 0, "count": 1, "rewardKind": 0, "amount": "1"}], "challenges": []})",
       "/missions/0/amount: expected a whole number"},
      {R"({"missions": [], "challenges": [)" + word + R"(, {"word": "Run", "rewardKind": 0, "min": 1, "max": 2}]})",
       "/challenges/1/word: expected a word of upper-case letters"},
      {R"({"missions": [], "challenges": [{"word": "A;B", "rewardKind": 0, "min": 1, "max": 2}]})",
       "/challenges/0/word"},
      {R"({"missions": [], "challenges": [{"word": "RUN", "rewardKind": 0, "min": 5, "max": 2}]})",
       "/challenges/0/max: expected a number no smaller than min"},
  };
  for (const auto& [text, message] : cases) {
    const auto file = dir / "daily.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(file) << text;
    try {
      readCatalogue(file);
      ADD_FAILURE() << "accepted " << text;
    } catch (const CatalogueError& error) {
      EXPECT_NE(std::string(error.what()).find(file.string() + ": "), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(readCatalogue(dir / "missing.json"), CatalogueError);
}

}  // namespace
}  // namespace score
