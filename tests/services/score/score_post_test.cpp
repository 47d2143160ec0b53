// Cleaning what players send before it is shown to every other player.
#include <gtest/gtest.h>

#include "services/score/score_post.h"

namespace score {
namespace {

TEST(CleanName, KeepsWholeCharactersAndDropsWhatCouldBreakABoard) {
  const std::string thirtyThree(33, 'a');
  const std::string cyrillic = "\xD0\x90";  // А, two bytes
  std::string thirtyCyrillicAndMore;
  for (int i = 0; i < 40; ++i) thirtyCyrillicAndMore += cyrillic;
  std::string thirtyTwoCyrillic;
  for (int i = 0; i < 32; ++i) thirtyTwoCyrillic += cyrillic;

  const std::vector<std::pair<std::string, std::string>> cases{
      {"Ana", "Ana"},
      {"  Ana  ", "Ana"},
      {"A\nB\rC;D<E>F\tG\x7FH", "ABCDEFGH"},
      {thirtyThree, std::string(32, 'a')},
      {thirtyCyrillicAndMore, thirtyTwoCyrillic},
      {"\xE4\xBD\xA0\xE5\xA5\xBD", "\xE4\xBD\xA0\xE5\xA5\xBD"},   // 你好 kept
      {"ok\xC3(", "ok("},                                           // a broken sequence goes
      {"x\xC2\x85y", "xy"},                                         // C1 control U+0085
      {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},                   // 😀 kept
      {std::string(31, 'b') + "  c", std::string(31, 'b')},         // no blank left at the cut
      {";;;", ""},
  };
  for (const auto& [sent, stored] : cases) EXPECT_EQ(cleanName(sent), stored) << sent;
}

TEST(CleanAvatar, KeepsOnlyWebAddressesWithoutBlanksOrSeparators) {
  EXPECT_EQ(cleanAvatar("Null"), "Null");
  EXPECT_EQ(cleanAvatar("https://a.example/p.png?s=128"), "https://a.example/p.png?s=128");
  EXPECT_EQ(cleanAvatar("http://a.example/p.png"), "http://a.example/p.png");
  for (const std::string bad : {"", "ftp://a/p.png", "file:///etc/passwd", "https://a/b c.png", "https://a/b;c",
                                "https://a/b\n", "HTTPS://A/B"})
    EXPECT_EQ(cleanAvatar(bad), "Null") << bad;
  EXPECT_EQ(cleanAvatar("https://" + std::string(504, 'a')), "https://" + std::string(504, 'a'));
  EXPECT_EQ(cleanAvatar("https://" + std::string(505, 'a')), "Null");
}

TEST(ReadPlainNumber, TakesDigitsUpToTheLimitOnly) {
  EXPECT_EQ(readPlainNumber("0", 10), 0);
  EXPECT_EQ(readPlainNumber("007", 10), 7);
  EXPECT_EQ(readPlainNumber("2147483647", kMaxScore), kMaxScore);
  for (const std::string bad : {"", "2147483648", "99999999999999999999999", "-1", "+1", "1.5", "1e3", " 1"})
    EXPECT_EQ(readPlainNumber(bad, kMaxScore), std::nullopt) << bad;
}

TEST(CountryCode, IsNullOrTwoUpperCaseLetters) {
  for (const std::string good : {"Null", "US", "HK", "JR"}) EXPECT_TRUE(isCountryCode(good)) << good;
  for (const std::string bad : {"", "us", "USA", "U", "null", "U1", "NULL"}) EXPECT_FALSE(isCountryCode(bad)) << bad;
}

}  // namespace
}  // namespace score
