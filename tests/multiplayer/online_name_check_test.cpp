/*
 * Feeds a table of typed names to CheckedOnlineName and compares each answer with the name
 * expected back, or with no answer where the row holds null.
 */
#include <gtest/gtest.h>

#include "multiplayer/online_name_check.h"

namespace {

TEST(OnlineNameCheck, NamesAreTrimmedAndRefusedWhenEmptySplittingOrTooLong) {
  struct Case {
    const char* typed;
    const char* kept;  // null: refused
  };
  // The two unbroken alphabet rows stand on either side of the length limit: sixteen letters are
  // kept, seventeen are refused.
  const Case cases[] = {
      {"Ann", "Ann"},
      {"  Ann Lee \t", "Ann Lee"},
      {"", nullptr},
      {"    ", nullptr},
      {"Ann;Lee", nullptr},
      {";", nullptr},
      {"abcdefghijklmnop", "abcdefghijklmnop"},
      {"abcdefghijklmnopq", nullptr},
      // Sixteen characters, more than sixteen bytes.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
       "\xA9\xC3\xA9",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3"
       "\xA9\xC3\xA9"},
  };
  for (const Case& c : cases) {
    const auto kept = CheckedOnlineName(c.typed);
    if (c.kept) {
      // A failed assertion leaves the test here, so the next line never dereferences an empty
      // result.
      ASSERT_TRUE(kept) << '"' << c.typed << '"';
      EXPECT_EQ(*kept, c.kept);
    } else {
      EXPECT_FALSE(kept) << '"' << c.typed << '"';
    }
  }
}

}  // namespace
