/*
 * Feeds literal input to three groups of text helpers and compares the results: building a picture
 * query, reading score entries from a reply, and cleaning names for display. The helpers are
 * called directly, with no app started.
 */
#include <gtest/gtest.h>

#include "bridges/social/facebook_controller.h"
#include "bridges/social/social_names.h"

namespace {

TEST(GetPictureURL, QueryHoldsWhatIsGivenInItsOrder) {
  struct Case {
    std::optional<int> width, height;
    const char* type;
    const char* url;
  };
  // In the expected addresses a bare "g" opens the query, so each parameter follows with the same
  // "&"; with no parameter there is no question mark either.
  const Case cases[] = {
      {std::nullopt, std::nullopt, "", "/42/picture"},
      {128, 128, "", "/42/picture?g&width=128&height=128"},
      {std::nullopt, 64, "", "/42/picture?g&height=64"},
      {std::nullopt, std::nullopt, "square", "/42/picture?g&type=square"},
      {50, 60, "large", "/42/picture?g&width=50&height=60&type=large"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetPictureURL("42", c.width, c.height, c.type), c.url);
}

TEST(DeserializeScores, OnlyAnObjectWithADataArrayGivesEntries) {
  for (const char* body : {"", "garbage", "[]", "null", R"({"data":{}})", R"({"error":{"message":"x"}})", R"({"paging":{}})"})
    EXPECT_TRUE(DeserializeScores(body).empty()) << body;
  // Of the four elements the number 7 is dropped, while the empty object stays as a blank entry,
  // which makes three. Scores and ids come out as text whether the JSON holds numbers or strings.
  const auto entries = DeserializeScores(
      R"({"data":[{"score":900,"user":{"id":"21","name":"Carla Mendes"}},7,{"score":"12","user":{"id":5}},{}]})");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].score, "900");
  EXPECT_EQ(entries[0].id, "21");
  EXPECT_EQ(entries[0].name, "Carla Mendes");
  EXPECT_EQ(entries[1].score, "12");
  EXPECT_EQ(entries[1].id, "5");
  EXPECT_EQ(entries[1].name, "");
  EXPECT_EQ(entries[2].score, "");
}

TEST(SocialNames, ShownAsPlainTextOfANamesLength) {
  struct Case {
    const char* name;
    const char* plain;
    const char* first;
  };
  // Control characters and the semicolon vanish, but the printable rest of an escape sequence
  // stays, as do angle brackets. 26 letters are cut to 24, and stray UTF-8 continuation bytes
  // leave nothing.
  const Case cases[] = {
      {"Bo", "Bo", "Bo"},
      {"Carla Mendes", "Carla Mendes", "Carla"},
      {"  Ann  ", "Ann", "Ann"},
      {"Fay\a\x1b[31m;Red\n", "Fay[31mRed", "Fay[31mRed"},
      {"<b>Eve</b> X", "<b>Eve</b> X", "<b>Eve</b>"},
      {"Zoë \xC2\x85Ünal", "Zoë Ünal", "Zoë"},
      {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstuvwx", "Abcdefghijklmnopqrstuvwx"},
      {"\xE6\x9D\xB1\xE4\xBA\xAC", "\xE6\x9D\xB1\xE4\xBA\xAC", "\xE6\x9D\xB1\xE4\xBA\xAC"},
      {"\x80\xBF", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlainName(c.name), c.plain) << c.name;
    EXPECT_EQ(FirstWord(c.name), c.first) << c.name;
  }
}

}  // namespace
