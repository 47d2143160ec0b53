/*
 * Holds the checks on a day's mission and challenge answers to tables of good and bad texts. Each
 * table goes through expectReasons, which calls the check and looks at the reason it returns: an
 * empty one means the text was taken. The last test covers WithoutLineEnd, which strips a line end
 * from an answer and leaves the rest for the checks to judge.
 */
#include "progression/daily_answer.h"

#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "tests/progression/main_game_kinds.h"

namespace {

struct Case {
  const char* text;
  const char* reason;  // a part of the refusal; empty when the text is taken
};

using DailyAnswerChecks = MainGameKinds;

// Taking the array by reference lets N be deduced, so a table can grow without a separate count.
template <std::size_t N>
void expectReasons(std::string (*check)(std::string_view), const Case (&cases)[N]) {
  for (const Case& c : cases) {
    const std::string reason = check(c.text);
    // A taken text must give an exactly empty reason; a refusal only has to contain the expected
    // part, so its full wording may change.
    if (*c.reason == '\0')
      EXPECT_EQ(reason, "") << c.text;
    else
      EXPECT_NE(reason.find(c.reason), std::string::npos) << c.text << " gave \"" << reason << "\"";
  }
}

TEST_F(DailyAnswerChecks, MissionAnswers) {
  // The rows below depend on this count: with five kinds numbered from 0, kind 4 is taken and kind
  // 5 refused. The field numbers in the reasons also start at 0, so "field 5" is the last of six.
  ASSERT_EQ(Modules::listMissions.size(), 5u);
  const Case cases[] = {
      {"7;x;2;10;1;5", ""},
      {"1;20270301;4;999999;4;1", ""},
      {"", "empty"},
      {"null", "null"},
      {"7;x;2;10;1;5\r", "control character"},
      {"7;x;2;1\t0;1;5", "control character"},
      {"7;x;2;10;1", "expected 6 fields"},
      {"7;x;2;10;1;5;9", "expected 6 fields"},
      {"7;x;2;10;1;-5", "field 5"},
      {"7;x;2;10;1;+5", "field 5"},
      {"7;x;2;1000000;1;5", "field 3"},
      {"7;x;;10;1;5", "field 2"},
      {"7;x;2; 10;1;5", "field 3"},
      {"7;x;5;10;1;5", "pickup kind 5"},
      {"7;x;2;10;5;5", "reward kind 5"},
      {"7;x;2;10;x;5", "reward kind"},
      {"7;x;2;0;1;5", "count 0 is below 1"},
      {"7;x;2;10;1;0", "amount 0 is below 1"},
  };
  expectReasons(daily_answer::CheckMission, cases);
}

TEST_F(DailyAnswerChecks, ChallengeAnswers) {
  ASSERT_EQ(Modules::listChallenge.size(), 26u);
  // The limits come in pairs: sixteen letters pass and seventeen fail, 250,250 passes as an equal
  // range and 20,10 fails. A two-byte letter is reported whole, while its first byte alone is
  // refused as UTF-8.
  const Case cases[] = {
      {"a;b;RUN;1;10,20", ""},
      {"a;b;ABBA;0;250,250", ""},
      {"a;b;ABCDEFGHIJKLMNOP;0;1,2", ""},
      {"a;b;ABCDEFGHIJKLMNOPQ;0;1,2", "1 to 16 letters"},
      {"a;b;;1;10,20", "1 to 16 letters"},
      {"a;b;RUN;1;10,20;x", "expected 5 fields"},
      {"a;b;RUN\x01;1;10,20", "control character"},
      {"a;b;run;1;10,20", "letter \"r\""},
      {"a;b;R\xC3\x9CN;1;10,20", "letter \"\xC3\x9C\""},
      {"a;b;R\xC3;1;10,20", "UTF-8"},
      {"a;b;RUN;1;1020", "min,max"},
      {"a;b;RUN;1;10,", "min,max"},
      {"a;b;RUN;1;10,20,30", "min,max"},
      {"a;b;RUN;1;20,10", "min above max"},
      {"a;b;RUN;1;0,10", "starts below 1"},
      {"a;b;RUN;7;10,20", "reward kind 7"},
      {"a;b;RUN;1;-1,20", "min,max"},
  };
  expectReasons(daily_answer::CheckChallenge, cases);
}

TEST(DailyAnswerLineEnd, OnlyOneLineEndIsDropped) {
  EXPECT_EQ(daily_answer::WithoutLineEnd("a;b\n"), "a;b");
  EXPECT_EQ(daily_answer::WithoutLineEnd("a;b\r\n"), "a;b");
  EXPECT_EQ(daily_answer::WithoutLineEnd("a;b\n\n"), "a;b\n");
  // A carriage return without a line feed is no line end here; it stays, and CheckMission refuses
  // it as a control character.
  EXPECT_EQ(daily_answer::WithoutLineEnd("a;b\r"), "a;b\r");
}

}  // namespace
