// Lines, wrapping, alignment, measuring and best fit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/line_breaker.h"
#include "tests/engine/text/text_fixture.h"

namespace eng::testing {
namespace {

// linesOf runs the markup, shaping and line breaking steps by hand, so a test can compare the
// characters of each line instead of glyph positions.
class LayoutTest : public TextTest {
 protected:
  // The visible text of each line when wrapped at `width` pixels at `size`.
  std::vector<std::u32string> linesOf(std::string_view text, std::string_view font, float size, float width) {
    MarkedText marked;
    parseMarkup(text, true, marked);
    ShapedText shaped;
    EXPECT_TRUE(shaper.shape(marked, fonts.font(font), shaped));
    std::vector<TextLine> lines;
    // Shaped widths are for a font size of 1, so the limit is scaled down to match: 130 pixels at
    // size 20 become 6.5. The check below multiplies back to pixels.
    breakLines(shaped, width / size, lines);
    std::vector<std::u32string> out;
    for (const TextLine& line : lines) {
      EXPECT_LE(line.width * size, width + 0.01f) << "a line passes the width";
      // begin and end index the characters left after the markup is removed, with end exclusive.
      out.push_back(marked.chars.substr(line.begin, line.end - line.begin));
    }
    return out;
  }

  // Checks the horizontal edges only. The slack of one pixel allows for glyphs being placed on
  // whole pixels.
  static void expectInside(const TextLayout& layout, glm::vec2 box, float slack = 1.0f) {
    for (const LaidGlyph& g : layout.glyphs) {
      EXPECT_GE(g.min.x, -slack);
      EXPECT_LE(g.max.x, box.x + slack);
    }
  }
};

TEST_F(LayoutTest, LatinWrapsBetweenWords) {
  const auto lines = linesOf("The quick brown fox jumps over the lazy dog", "NotoSans-Regular", 20, 130);
  ASSERT_GT(lines.size(), 2u);
  std::u32string joined;
  for (const auto& line : lines) {
    ASSERT_FALSE(line.empty());
    // The space at which a line is broken belongs to neither line, so none may begin or end with
    // one.
    EXPECT_NE(line.front(), U' ');
    EXPECT_NE(line.back(), U' ');
    // Putting one space back at each break has to give the original text, which shows that nothing
    // but those spaces was dropped.
    joined += (joined.empty() ? U"" : U" ") + line;
  }
  EXPECT_EQ(joined, U"The quick brown fox jumps over the lazy dog") << "words were cut or lost";
}

TEST_F(LayoutTest, ChineseAndJapaneseWrapBetweenCharactersButNotBeforeClosingMarks) {
  // Five characters fit a line; the sixth is a full stop, which may not begin a line.
  const auto japanese = linesOf("\u3042\u3044\u3046\u3048\u304a\u3002\u304b\u304d\u304f\u3051\u3053\u3055",
                                "NotoSansCJKjp-Regular", 20, 100);
  ASSERT_GE(japanese.size(), 3u);
  for (const auto& line : japanese) {
    EXPECT_LE(line.size(), 5u);
    EXPECT_NE(line.front(), U'\u3002');
  }
  // Five full-width characters of 20 fill the 100 pixels, but then the stop would begin the second
  // line. The fifth character moves down with it, leaving four here.
  EXPECT_EQ(japanese[0], U"\u3042\u3044\u3046\u3048");

  const std::string chinese = "\u8fd9\u662f\u4e00\u4e2a\u6ca1\u6709\u7a7a\u683c\u7684\u957f\u53e5\u5b50";
  const auto lines = linesOf(chinese, "NotoSansCJKsc-Regular", 20, 100);
  // Twelve characters at five to a line make 5 + 5 + 2.
  EXPECT_EQ(lines.size(), 3u);
  // The same text through the whole layouter has to agree with the line breaker used on its own.
  const TextLayout layout = lay(chinese, style("NotoSansCJKsc-Regular", 20, {100, 200}));
  EXPECT_EQ(layout.lineCount, 3);
  expectInside(layout, {100, 200});
}

TEST_F(LayoutTest, AWordLongerThanTheBoxIsCutBetweenLetters) {
  // There is no space to break at, so the only way to keep within 80 pixels is to cut inside the
  // word.
  const TextLayout layout = lay("Supercalifragilisticexpialidocious", style("NotoSans-Regular", 20, {80, 300}));
  EXPECT_GT(layout.lineCount, 2);
  EXPECT_LE(layout.size.x, 80.5f);
  expectInside(layout, {80, 300});
}

TEST_F(LayoutTest, LineBreaksInTheTextStartLines) {
  // "\r\n" counts as one break, a break at the end opens an empty last line, and an empty text has
  // no lines at all.
  const struct {
    const char* text;
    int lines;
  } cases[] = {{"one", 1}, {"one\ntwo", 2}, {"one\r\ntwo", 2}, {"one\rtwo", 2}, {"one\n\nthree", 3},
               {"one\n", 2}, {"", 0}, {"COMPETITOR\n(Need to reset)", 2}};
  for (const auto& c : cases) {
    const TextLayout layout = lay(c.text, style("NotoSans-Regular", 20, {400, 400}));
    EXPECT_EQ(layout.lineCount, c.lines) << c.text;
  }
  const TextLayout one = lay("one", style("NotoSans-Regular", 20));
  const TextLayout three = lay("one\n\nthree", style("NotoSans-Regular", 20));
  // The empty middle line takes the full height of a line.
  EXPECT_NEAR(three.size.y, one.size.y * 3, one.size.y * 0.05f);
}

TEST_F(LayoutTest, WithoutWrappingOnlyLineBreaksCutLines) {
  TextStyle s = style("NotoSans-Regular", 20, {50, 50});
  // The box is only 50 wide, so the first text would need several lines if wrapping were still on.
  s.wrap = false;
  EXPECT_EQ(lay("a long line of text that passes the box", s).lineCount, 1);
  EXPECT_EQ(lay("a long line\nof text", s).lineCount, 2);
}

TEST_F(LayoutTest, AlignmentPlacesTheTextInItsBox) {
  const glm::vec2 box{300, 120};
  // Laid out without a box to learn the text's own size, from which the expected origins are
  // worked out.
  const TextLayout reference = lay("Hello", style("NotoSans-Regular", 24));
  const glm::vec2 size = reference.size;
  const struct {
    HorizontalAlign x;
    VerticalAlign y;
    // The origin is the bottom-left corner of the text with y upwards, so top alignment gives
    // box.y - size.y and bottom gives 0. A text of 60 by 30 centred both ways would start at (120,
    // 45).
    glm::vec2 origin;
  } cases[] = {
      {HorizontalAlign::left, VerticalAlign::top, {0, box.y - size.y}},
      {HorizontalAlign::center, VerticalAlign::top, {(box.x - size.x) / 2, box.y - size.y}},
      {HorizontalAlign::right, VerticalAlign::top, {box.x - size.x, box.y - size.y}},
      {HorizontalAlign::left, VerticalAlign::middle, {0, (box.y - size.y) / 2}},
      {HorizontalAlign::center, VerticalAlign::middle, {(box.x - size.x) / 2, (box.y - size.y) / 2}},
      {HorizontalAlign::right, VerticalAlign::bottom, {box.x - size.x, 0}},
  };
  for (const auto& c : cases) {
    TextStyle s = style("NotoSans-Regular", 24, box);
    s.alignX = c.x;
    s.alignY = c.y;
    const TextLayout layout = lay("Hello", s);
    EXPECT_NEAR(layout.origin.x, c.origin.x, 0.01f) << int(c.x) << "," << int(c.y);
    EXPECT_NEAR(layout.origin.y, c.origin.y, 0.01f) << int(c.x) << "," << int(c.y);
    // The glyphs sit inside the extent, a pixel of rounding aside.
    for (const LaidGlyph& g : layout.glyphs) {
      EXPECT_GE(g.min.x, layout.origin.x - 1);
      EXPECT_LE(g.max.x, layout.origin.x + layout.size.x + 1);
      EXPECT_GE(g.min.y, layout.origin.y - 1);
      EXPECT_LE(g.max.y, layout.origin.y + layout.size.y + 1);
    }
  }
}

TEST_F(LayoutTest, EachLineIsAlignedOnItsOwn) {
  TextStyle s = style("NotoSans-Regular", 20, {300, 100});
  s.alignX = HorizontalAlign::right;
  const TextLayout layout = lay("<color=#010000>short</color>\n<color=#020000>a longer line</color>", s);
  float rightEdge[3] = {0, 0, 0};
  for (const LaidGlyph& g : layout.glyphs) rightEdge[redOf(g)] = std::max(rightEdge[redOf(g)], g.max.x);
  // The last letter's ink may stop a little short of its advance, hence the three pixels of
  // tolerance.
  EXPECT_NEAR(rightEdge[1], 300, 3);
  EXPECT_NEAR(rightEdge[2], 300, 3);
}

TEST_F(LayoutTest, MeasureGrowsWithTheTextAndMatchesTheLayout) {
  const TextStyle s = style("NotoSans-Regular", 30);
  float previous = 0;
  for (const char* text : {"1", "12", "123", "1234", "12345678", "1234567890 coins"}) {
    const glm::vec2 size = layouter.measure(text, s);
    EXPECT_GT(size.x, previous) << text;
    previous = size.x;
    // Compared exactly, so measure has to come to the very same numbers as a full layout.
    EXPECT_EQ(size, lay(text, s).size) << text;
  }
  const glm::vec2 one = layouter.measure("x", s);
  const glm::vec2 two = layouter.measure("x\nx", s);
  EXPECT_GT(two.y, one.y * 1.9f);
  // The width is that of the widest line, so a second equal line changes only the height.
  EXPECT_EQ(two.x, one.x);
  EXPECT_GT(layouter.measure("x", style("NotoSans-Regular", 60)).y, one.y * 1.9f);
  EXPECT_EQ(layouter.measure("", s), glm::vec2(0));
}

TEST_F(LayoutTest, BestFitShrinksUntilTheTextFits) {
  const std::string note =
      "While running, you will see different items on your way. Pick them up, if you collect the neccessary "
      "number, you will be rewarded with the gift as shown above.";
  const glm::vec2 box{300, 90};
  TextStyle s = style("NotoSans-Regular", 40, box);
  s.bestFit = true;
  s.minSize = 8;
  const TextLayout fitted = lay(note, s);
  EXPECT_LT(fitted.pixelSize, 40);
  EXPECT_GE(fitted.pixelSize, 8);
  EXPECT_LE(fitted.size.x, box.x + 0.5f);
  EXPECT_LE(fitted.size.y, box.y + 0.5f);
  // It is the largest size that fits.
  TextStyle larger = s;
  larger.bestFit = false;
  // One pixel larger and without best fit, the note must overflow the height. Width cannot be the
  // limit here because the text wraps.
  larger.size = float(fitted.pixelSize + 1);
  EXPECT_GT(lay(note, larger).size.y, box.y);

  // Short texts keep their size; a text that fits nowhere stops at the smallest size.
  EXPECT_EQ(lay("OK", s).pixelSize, 40);
  TextStyle tiny = style("NotoSans-Regular", 40, {20, 10});
  tiny.bestFit = true;
  tiny.minSize = 12;
  // The text still overflows its 20 by 10 box; minSize wins over fitting.
  EXPECT_EQ(lay(note, tiny).pixelSize, 12);
}

TEST_F(LayoutTest, BestFitWithoutWrappingFitsTheWidth) {
  TextStyle s = style("NotoSans-Bold", 60, {120, 80});
  // With no line to break, shrinking is the only way to get ten digits into 120 pixels.
  s.wrap = false;
  s.bestFit = true;
  s.minSize = 4;
  const TextLayout layout = lay("9876543210", s);
  EXPECT_EQ(layout.lineCount, 1);
  EXPECT_LE(layout.size.x, 120.5f);
  EXPECT_LT(layout.pixelSize, 60);
}

TEST_F(LayoutTest, ArabicLinesWrapWithTheFirstWordsOnTheRightOfTheFirstLine) {
  // Five words of "مرحبا", tagged 1..5; two fit a line.
  std::string text;
  // The space stands outside the colour tags, so only the letters of word i carry red value i.
  for (int i = 1; i <= 5; ++i) text += fmt::format("{}<color=#{:02x}0000>\u0645\u0631\u062d\u0628\u0627</color>", i > 1 ? " " : "", i);
  const float wordWidth = layouter.measure("\u0645\u0631\u062d\u0628\u0627", style("NotoSansArabic-Regular", 20)).x;
  // 2.6 word widths hold two words and the space between them but not a third, so five words make
  // lines of 2, 2 and 1.
  TextStyle s = style("NotoSansArabic-Regular", 20, {wordWidth * 2.6f, 200});
  s.alignX = HorizontalAlign::right;
  const TextLayout layout = lay(text, s);
  ASSERT_EQ(layout.lineCount, 3);
  // The first line holds words 1 and 2, word 1 on the right.
  float right1 = -1, right2 = -1, top1 = 0, top3 = 1e9;
  for (const LaidGlyph& g : layout.glyphs) {
    if (redOf(g) == 1) right1 = std::max(right1, g.max.x), top1 = std::max(top1, g.max.y);
    if (redOf(g) == 2) right2 = std::max(right2, g.max.x);
    if (redOf(g) == 5) top3 = std::min(top3, g.max.y);
  }
  EXPECT_GT(right1, right2);
  // y grows upwards, so the first line has the larger value.
  EXPECT_GT(top1, top3);
  expectInside(layout, s.box);
}

TEST_F(LayoutTest, SizesAreWholePixelsAndNeverBelowOne) {
  // Sizes round to the nearest pixel and are then held between 1 and 1024. NaN is listed because
  // it compares false with everything, so a range check has to be written with it in mind.
  const struct {
    float asked;
    int used;
  } cases[] = {{20.4f, 20}, {20.6f, 21}, {0.0f, 1}, {-5.0f, 1}, {std::nanf(""), 1}, {1e9f, 1024}};
  for (const auto& c : cases) EXPECT_EQ(lay("a", style("NotoSans-Regular", c.asked)).pixelSize, c.used) << c.asked;
}

}  // namespace
}  // namespace eng::testing
