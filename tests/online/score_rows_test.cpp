// How a top list's text becomes rows: what counts as no list, which lines are rows, and the rank
// each row keeps.
#include <gtest/gtest.h>

#include "online/load_list_enemy.h"
#include "online/score_rows.h"

namespace {

// The ranks and values run in parallel, one pair for each row kept. A false `listed` means no list
// at all, which differs from a list with no usable rows.
struct ListCase {
  const char* what;
  std::string body;
  bool listed;
  std::vector<int> ranks;
  std::vector<std::string> values;
};

TEST(ScoreRows, ListsAndTheirRanks) {
  // A rank is the line's position in the text, not a count of kept rows: the empty second line
  // still uses up rank 2, so Bo gets 3.
  const ListCase cases[] = {
      {"null", "null", false, {}, {}},
      {"empty body", "", false, {}, {}},
      {"one line, no line feed", "Ann;Null;10", true, {1}, {"10"}},
      {"empty middle line", "Ann;Null;10\n\nBo;Null;5\n", true, {1, 3}, {"10", "5"}},
      {"short row keeps its place", "Ann;Null\nBo;Null;5;extra", true, {2}, {"5"}},
      {"carriage return stays", "Ann;Null;10\r\n", true, {1}, {"10\r"}},
      {"NULL is a name, not no list", "NULL", true, {}, {}},
  };
  for (const ListCase& c : cases) {
    const auto rows = ParseScoreList(c.body);
    ASSERT_EQ(rows.has_value(), c.listed) << c.what;
    // Both sides agree by now that there is no list, so no rows are left to compare.
    if (!rows) continue;
    std::vector<int> ranks;
    std::vector<std::string> values;
    for (const ScoreRow& row : *rows) {
      ranks.push_back(row.rank);
      values.push_back(row.value);
    }
    EXPECT_EQ(ranks, c.ranks) << c.what;
    EXPECT_EQ(values, c.values) << c.what;
  }
}

TEST(ScoreRows, AListOfMoreThanThirtyDrawsThirty) {
  std::string body;
  // Forty lines with values from 100 down to 61; the last row kept must be the thirtieth line,
  // with rank 30.
  for (int i = 0; i < 40; ++i) body += "P" + std::to_string(i) + ";Null;" + std::to_string(100 - i) + "\n";
  const auto rows = ParseScoreList(body);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 30u);
  EXPECT_EQ(rows->back().rank, 30);
}

TEST(ScoreRows, OnlyWebAddressesAreFetchedAndOnlyDigitsAreScores) {
  EXPECT_TRUE(IsAvatarAddress("https://example.org/a.png"));
  EXPECT_TRUE(IsAvatarAddress("http://127.0.0.1/a.png"));
  for (const char* no : {"Null", "", "file:///etc/passwd", "ftp://x/a.png", "/local/a.png"}) EXPECT_FALSE(IsAvatarAddress(no)) << no;
  EXPECT_TRUE(IsDigits("0042"));
  // The carriage return case matters because ParseScoreList leaves one in the value when a line
  // ends in CR LF.
  for (const char* no : {"-5", "1234\r", "", "12a", "1.5", "+3"}) EXPECT_FALSE(IsDigits(no)) << no;
}

}  // namespace
