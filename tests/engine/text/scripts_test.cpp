// Each writing system the game ships draws as its readers expect.
#include <gtest/gtest.h>

#include "engine/text/font_face.h"
#include "tests/engine/text/text_fixture.h"

namespace eng::testing {
namespace {

class ScriptsTest : public TextTest {};

// "مرحبا": every letter takes a joined form (initial, final, initial, medial, final).
constexpr std::string_view marhaba = "\u0645\u0631\u062d\u0628\u0627";

TEST_F(ScriptsTest, ArabicLettersJoinAndRunRightToLeft) {
  const ShapedText word = shape(marhaba, "NotoSansArabic-Regular");
  ASSERT_EQ(word.glyphs.size(), 5u);
  const std::u32string letters = U"\u0645\u0631\u062d\u0628\u0627";
  for (std::size_t i = 0; i < word.glyphs.size(); ++i) {
    // HarfBuzz gives right-to-left runs in visual order: the last letter comes first.
    const ShapedGlyph& glyph = word.glyphs[i];
    EXPECT_EQ(glyph.cluster, 4 - i);
    const ShapedText isolated = shape(utf8(letters.substr(glyph.cluster, 1)), "NotoSansArabic-Regular");
    ASSERT_EQ(isolated.glyphs.size(), 1u);
    EXPECT_NE(glyph.id, isolated.glyphs[0].id) << "letter " << glyph.cluster << " is not joined";
  }
}

TEST_F(ScriptsTest, ColourTagsBetweenArabicLettersKeepThemJoinedAndOrdered) {
  std::string tagged;
  const char* letters[] = {"\u0645", "\u0631", "\u062d", "\u0628", "\u0627"};
  for (int i = 0; i < 5; ++i) tagged += fmt::format("<color=#{:02x}0000>{}</color>", i + 1, letters[i]);

  const ShapedText plain = shape(marhaba, "NotoSansArabic-Regular");
  const ShapedText coloured = shape(tagged, "NotoSansArabic-Regular");
  ASSERT_EQ(coloured.glyphs.size(), plain.glyphs.size());
  for (std::size_t i = 0; i < plain.glyphs.size(); ++i) EXPECT_EQ(coloured.glyphs[i].id, plain.glyphs[i].id);

  const auto glyphs = leftToRight(lay(tagged, style("NotoSansArabic-Regular", 40)).glyphs);
  ASSERT_EQ(glyphs.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(redOf(glyphs[std::size_t(i)]), 5 - i) << "glyph " << i << " from the left";
}

TEST_F(ScriptsTest, LatinDigitsAndSignsInsideArabicDrawLeftToRightFromTheFallback) {
  // "الفوز 50% مرات": the Arabic font has no "%", which comes from Noto Sans.
  const std::string text =
      "<color=#010000>\u0627\u0644\u0641\u0648\u0632</color> <color=#020000>5</color><color=#030000>0</color>"
      "<color=#040000>%</color> <color=#050000>\u0645\u0631\u0627\u062a</color>";
  const TextLayout layout = lay(text, style("NotoSansArabic-Regular", 30));
  EXPECT_EQ(layout.missingGlyphs, 0);
  std::vector<int> order;
  for (const LaidGlyph& g : leftToRight(layout.glyphs)) {
    if (order.empty() || order.back() != redOf(g)) order.push_back(redOf(g));
  }
  // The paragraph runs right to left and the number inside it left to right. After Arabic letters
  // the digits are Arabic numbers, so the sign does not join them and sits to their left.
  EXPECT_EQ(order, (std::vector<int>{5, 4, 2, 3, 1}));

  const ShapedText shaped = shape("\u0627\u0644\u0641\u0648\u0632 50%", "NotoSansArabic-Regular");
  EXPECT_NE(shaped.glyphs.back().face, shaped.glyphs.front().face) << "the % sign should come from another face";
}

TEST_F(ScriptsTest, DecomposedVietnameseDrawsLikePrecomposed) {
  const TextStyle s = style("NotoSans-Regular", 32);
  const TextLayout composed = lay("Ti\u1ebfng Vi\u1ec7t", s);
  const TextLayout decomposed = lay("Tie\u0302\u0301ng Vie\u0323\u0302t", s);
  EXPECT_EQ(composed.missingGlyphs, 0);
  ASSERT_EQ(composed.glyphs.size(), decomposed.glyphs.size());
  for (std::size_t i = 0; i < composed.glyphs.size(); ++i) {
    EXPECT_EQ(composed.glyphs[i].min, decomposed.glyphs[i].min);
    EXPECT_EQ(composed.glyphs[i].uvMin, decomposed.glyphs[i].uvMin);
  }
}

TEST_F(ScriptsTest, VietnameseStackedMarksRiseAboveAndBelowTheLetter) {
  // e; ê; ẫ (a tilde over the circumflex); ế (the acute beside the circumflex, as Vietnamese sets
  // it); ệ (one mark above, one below).
  const auto glyphs = lay("e\u00ea\u1eab\u1ebf\u1ec7", style("NotoSans-Regular", 48)).glyphs;
  ASSERT_EQ(glyphs.size(), 5u);
  const LaidGlyph &e = glyphs[0], &circumflex = glyphs[1], &tilde = glyphs[2], &acute = glyphs[3], &dotBelow = glyphs[4];
  EXPECT_GT(circumflex.max.y, e.max.y + 5);
  EXPECT_GT(tilde.max.y, circumflex.max.y + 3);
  EXPECT_GT(acute.max.x - acute.min.x, circumflex.max.x - circumflex.min.x);
  EXPECT_GE(acute.max.y, circumflex.max.y);
  EXPECT_LT(dotBelow.min.y, e.min.y - 5);
  EXPECT_GE(dotBelow.max.y, circumflex.max.y - 1);
}

TEST_F(ScriptsTest, ATildeStaysTallerThanAMacronAtLabelSizes) {
  // Hinting flattens small marks; Portuguese and Vietnamese need õ and ō told apart.
  for (float size : {16.0f, 20.0f, 26.0f, 32.0f}) {
    const auto glyphs = lay("\u00f5\u014d", style("NotoSans-Regular", size)).glyphs;
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_GT(glyphs[0].max.y, glyphs[1].max.y) << size;
  }
}

TEST_F(ScriptsTest, MarksWithoutAPrecomposedLetterBecomeQuadsStackedOverTheBase) {
  // x has no precomposed form with these marks, so the font places them itself.
  const auto glyphs = lay("x\u0302\u0301", style("NotoSans-Regular", 48)).glyphs;
  ASSERT_EQ(glyphs.size(), 3u);
  const LaidGlyph &base = glyphs[0], &circumflex = glyphs[1], &acute = glyphs[2];
  EXPECT_GE(circumflex.min.y, base.max.y - 1);
  EXPECT_GT(acute.min.y, circumflex.min.y);
  for (const LaidGlyph* mark : {&circumflex, &acute}) {
    const float centre = (mark->min.x + mark->max.x) * 0.5f;
    EXPECT_GT(centre, base.min.x);
    EXPECT_LT(centre, base.max.x);
  }
}

TEST_F(ScriptsTest, CjkFontsAreTheRegionalFacesOfTheCollection) {
  // The family names inside the collection pick the face, and each region draws 直 its own way.
  const struct {
    const char* font;
    const char* family;
  } regions[] = {{"NotoSansCJKjp-Regular", "JP"}, {"NotoSansCJKkr-Regular", "KR"}, {"NotoSansCJKsc-Regular", "SC"}};
  std::vector<std::uint32_t> ids;
  std::vector<int> indices;
  for (const auto& region : regions) {
    FontFace* face = fonts.font(region.font).primaryFace();
    ASSERT_NE(face, nullptr) << region.font;
    indices.push_back(face->faceIndex());
    const ShapedText shaped = shape("\u76f4", region.font);
    ASSERT_EQ(shaped.glyphs.size(), 1u);
    ids.push_back(shaped.glyphs[0].id);
  }
  EXPECT_NE(indices[0], indices[1]);
  EXPECT_NE(indices[1], indices[2]);
  EXPECT_NE(ids[0], ids[2]) << "Japanese and Chinese should draw 直 differently";
}

TEST_F(ScriptsTest, CharactersMissingFromAFontComeFromItsChain) {
  // Texts that ignore the language: Chinese on a Latin label, a Latin name on a Japanese one.
  const struct {
    const char* font;
    const char* text;
  } cases[] = {
      {"NotoSans-Bold", "\u514d\u8d39\u83b7\u53d6"},
      {"NotoSans-Regular", "\u0627\u0644\u0641\u0648\u0632 \ud55c\uad6d\uc5b4 \u2605"},
      {"NotoSansArabic-Bold", "Velloran 2024?"},
      {"NotoSansCJKjp-Bold", "Max \u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
  };
  for (const auto& c : cases) {
    const TextLayout layout = lay(c.text, style(c.font, 24));
    EXPECT_EQ(layout.missingGlyphs, 0) << c.font << ": " << c.text;
    EXPECT_FALSE(layout.glyphs.empty()) << c.font;
  }
}

TEST_F(ScriptsTest, ACharacterNoFontHasIsCountedAndLoggedOnce) {
  ::testing::internal::CaptureStderr();
  const TextLayout first = lay("a\U0010FFFDb", style("NotoSans-Regular", 24));
  const TextLayout second = lay("\U0010FFFD", style("NotoSans-Regular", 24));
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(first.missingGlyphs, 1);
  EXPECT_EQ(second.missingGlyphs, 1);
  EXPECT_EQ(first.glyphs.size(), 3u) << "the missing character still shows, as the font's box";
  const auto at = log.find("U+10FFFD");
  ASSERT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find("U+10FFFD", at + 1), std::string::npos) << log;
}

}  // namespace
}  // namespace eng::testing
