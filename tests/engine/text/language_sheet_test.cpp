// One line in each of the game's eleven languages, in each language's title and body fonts,
// written to languages.png in the build folder for a person to look at. The test itself checks
// that every character found a glyph.
#include <gtest/gtest.h>

#include "tests/engine/text/draw_layout.h"
#include "tests/engine/text/text_fixture.h"

namespace eng::testing {
namespace {

// One row of the sheet: the same line is drawn once in each of the two fonts.
struct Language {
  const char* titleFont;
  const char* bodyFont;
  const char* line;
};

// The order matters: the test aligns index 6, the Arabic row, to the right. The picture's height
// also counts on eleven rows, so a new language means changing both places.
const Language languages[] = {
    {"NotoSans-Bold", "NotoSans-Regular", "English: Tap to play, WIN <color=orange>5</color> TIMES"},
    {"NotoSans-Bold", "NotoSans-Regular", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439: \u0412\u043a\u043b / \u0412\u044b\u043a\u043b, \u0412\u042b\u0418\u0413\u0420\u0410\u0422\u042c <color=orange>5</color> \u0420\u0410\u0417"},
    {"NotoSans-Bold", "NotoSans-Regular", "Fran\u00e7ais: Allum\u00e9 / \u00c9teint, GAGNER 5 FOIS, c\u0153ur"},
    {"NotoSans-Bold", "NotoSans-Regular", "Deutsche: Ein / Aus, GEWINNE 5 MAL, Gr\u00f6\u00dfe \u00e4\u00fc"},
    {"NotoSans-Bold", "NotoSans-Regular", "Espa\u00f1ol: Encendido / Apagado, \u00a1GANA 5 VECES! \u00bfS\u00ed?"},
    {"NotoSans-Bold", "NotoSans-Regular", "Portugu\u00eas: Ligado / Desligado, GANHE 5 VEZES, a\u00e7\u00e3o \u00f5"},
    {"NotoSansArabic-Bold", "NotoSansArabic-Regular", "\u0639\u0631\u0628\u0649: \u062a\u0634\u063a\u064a\u0644 / \u0625\u064a\u0642\u0627\u0641\u060c \u0627\u0644\u0641\u0648\u0632 <color=orange>5</color> \u0645\u0631\u0627\u062a (100%)"},
    {"NotoSansCJKjp-Bold", "NotoSansCJKjp-Regular", "\u65e5\u672c\u8a9e: \u30aa\u30f3 / \u30aa\u30d5\u3001<color=orange>5</color> \u56de\u52dd\u3064\u3002\u76f4"},
    {"NotoSansCJKkr-Bold", "NotoSansCJKkr-Regular", "\ud55c\uad6d\uc5b4: \ucf1c\uae30 / \ub044\uae30, <color=orange>5</color> \ubc88 \uc6b0\uc2b9"},
    {"NotoSansCJKsc-Bold", "NotoSansCJKsc-Regular", "\u4e2d\u6587: \u5f00 / \u5173\uff0c\u83b7\u80dc <color=orange>5</color> \u65f6\u95f4\u3002\u76f4 \u514d\u8d39\u83b7\u53d6"},
    {"NotoSans-Bold", "NotoSans-Regular", "Ti\u1ebfng Vi\u1ec7t: B\u1eadt / T\u1eaft, TH\u1eaeNG <color=orange>5</color> L\u1ea6N, Ng\u01b0\u1eddi ch\u01a1i \u0111\u1ea7u"},
};

class LanguageSheet : public TextTest {};

TEST_F(LanguageSheet, EveryLanguageDrawsEveryCharacter) {
  // Room for two columns of 760 pixels starting at 10 and 785; the second ends at 1545.
  const int width = 1560;
  const float lineHeight = 52;
  // 52 * 11 + 420 = 992. The lowest 420 pixels are kept for the wrapped paragraphs.
  const int height = int(lineHeight * 11) + 420;
  Image picture = blankPicture(width, height, {0.13f, 0.16f, 0.22f, 1.0f});

  for (std::size_t i = 0; i < std::size(languages); ++i) {
    const Language& language = languages[i];
    // With y upwards the rows are placed from the top down: the first has its bottom edge at 992 -
    // 52 = 940 and the last at 420, just above the paragraphs.
    const float y = float(height) - lineHeight * float(i + 1);
    for (int column = 0; column < 2; ++column) {
      TextStyle s = style(column == 0 ? language.titleFont : language.bodyFont, 26, {760, lineHeight});
      s.alignY = VerticalAlign::middle;
      // Arabic reads from the right edge.
      if (i == 6) s.alignX = HorizontalAlign::right;
      const TextLayout layout = lay(language.line, s);
      EXPECT_EQ(layout.missingGlyphs, 0) << language.line;
      // A layout that came out empty could pass the check for missing glyphs, so a minimum number
      // is asked for as well.
      EXPECT_GT(layout.glyphs.size(), 10u) << language.line;
      // Every line has to fit 760 pixels at size 26; a wrapped one would run out of its row of 52.
      EXPECT_EQ(layout.lineCount, 1) << language.line;
      const glm::vec2 corner{10.0f + float(column) * 775.0f, y};
      // The outline goes in first so that the glyphs are blended over it.
      drawOutline(corner, corner + s.box, {1, 1, 1, 0.12f}, picture);
      drawLayout(layout, corner, picture);
    }
  }

  // Wrapped paragraphs: a centred note with markup, a right-aligned Arabic one, a Japanese one
  // and one shrunk to fit.
  const struct {
    const char* font;
    const char* text;
    HorizontalAlign alignX;
    // Set only for the last block, whose text is meant to shrink from size 30 until it fits its
    // box.
    bool bestFit;
  } blocks[] = {
      {"NotoSans-Bold", "Double tap to\nuse <color=lime>HOVERBOARD</color>\n<color=green>Rate</color> and <color=#ff66cc>review</color>.",
       HorizontalAlign::center, false},
      {"NotoSansArabic-Regular",
       "\u0627\u0644\u0641\u0648\u0632 <color=lime>5</color> \u0645\u0631\u0627\u062a \u0641\u064a \u0627\u0644\u0644\u0639\u0628\u0629 "
       "\u0645\u0639 \u0627\u0644\u0623\u0635\u062f\u0642\u0627\u0621 \u0643\u0644 \u064a\u0648\u0645 2024",
       HorizontalAlign::right, false},
      {"NotoSansCJKjp-Regular",
       "\u8d70\u308a\u306a\u304c\u3089\u3001\u9053\u306b\u3042\u308b\u3044\u308d\u3044\u308d\u306a\u30a2\u30a4\u30c6\u30e0\u3092"
       "\u96c6\u3081\u307e\u3057\u3087\u3046\u3002<color=orange>\u30b3\u30a4\u30f3</color>\u3092\u96c6\u3081\u308b\u3068\u3001"
       "\u30b2\u30fc\u30e0\u304c\u697d\u3057\u304f\u306a\u308a\u307e\u3059\u3002",
       HorizontalAlign::left, false},
      {"NotoSans-Regular",
       "While running, you will see the alphabet shown on the road. Pick them up, if you collect the full letters in "
       "the word above, you will be rewarded with a <color=yellow>random gift</color>.",
       HorizontalAlign::left, true},
  };
  // The four boxes start at x = 10, 355, 700 and 1045 and are 320 wide, leaving gaps of 25. They
  // reach from y = 20 to 380, below the language rows.
  for (std::size_t i = 0; i < std::size(blocks); ++i) {
    TextStyle s = style(blocks[i].font, 30, {320, 360});
    s.alignX = blocks[i].alignX;
    s.alignY = VerticalAlign::middle;
    s.bestFit = blocks[i].bestFit;
    s.minSize = 10;
    const TextLayout layout = lay(blocks[i].text, s);
    EXPECT_EQ(layout.missingGlyphs, 0) << blocks[i].text;
    // Guards the purpose of these blocks: a text that fitted on one line would show nothing of
    // wrapping or of how lines are aligned.
    EXPECT_GT(layout.lineCount, 1) << blocks[i].text;
    const glm::vec2 corner{10.0f + float(i) * 345.0f, 20.0f};
    drawOutline(corner, corner + s.box, {1, 1, 1, 0.25f}, picture);
    drawLayout(layout, corner, picture);
  }

  // The macro names the output folder, which has to exist already because writing the PNG does not
  // create it.
  const std::filesystem::path file = std::filesystem::path(VELLORAN_TEXT_SHEET_DIR) / "languages.png";
  // A fatal check, so the message below is printed only when there is a file to look at.
  ASSERT_TRUE(writePng(picture, file));
  std::printf("wrote %s\n", file.c_str());
}

}  // namespace
}  // namespace eng::testing
