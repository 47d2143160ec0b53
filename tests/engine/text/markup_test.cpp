// Colour markup: tags come out of the drawn text and colour the glyphs between them.
#include <gtest/gtest.h>

#include "tests/engine/text/text_fixture.h"

namespace eng::testing {
namespace {

// Checks colour markup at two levels. The plain tests call parseMarkup and parseColor directly and
// compare characters and channel values, while those on MarkupTest go through the fixture's
// layouter and look at the glyphs that come out. In between, a tag must leave the text without a
// trace except for the colour of what it encloses, and a malformed or unknown one must stay
// visible as ordinary text.
class MarkupTest : public TextTest {};

TEST(Markup, TagsComeOutAndAnythingElseStays) {
  const struct {
    const char* text;
    const char32_t* drawn;
  } cases[] = {
      {"You get <color=orange>5000</color> coins", U"You get 5000 coins"},
      {"<color=#00ff00>a<color=red>b</color>c</color>", U"abc"},
      {"<COLOR=Lime>x</COLOR>", U"x"},
      {"<color=\"green\">x</color>", U"x"},
      {"<color=#ff000080>x</color>", U"x"},
      {"<b>bold</b>", U"<b>bold</b>"},
      {"<color=nocolour>x</color>", U"<color=nocolour>x</color>"},
      {"<color=#12345>x", U"<color=#12345>x"},
      {"</color>x", U"</color>x"},
      {"<color=red>never closed", U"never closed"},
      {"a < b > c", U"a < b > c"},
      {"<color=red", U"<color=red"},
      {"tab\there\r\nnext", U"tab here\nnext"},
      {"bad \xff\xfe byte \xe2\x82", U"bad \ufffd\ufffd byte \ufffd\ufffd"},
  };
  for (const auto& c : cases) {
    MarkedText marked;
    parseMarkup(c.text, true, marked);
    EXPECT_EQ(marked.chars, c.drawn) << c.text;
    // colorOf runs parallel to chars, so a tag that is taken out must leave no entry behind, or
    // every later character would get its neighbour's colour.
    EXPECT_EQ(marked.colorOf.size(), marked.chars.size());
  }
  MarkedText plain;
  // With the flag off, even a well-formed tag is kept as text.
  parseMarkup("<color=red>x</color>", false, plain);
  EXPECT_EQ(plain.chars, U"<color=red>x</color>");
}

TEST(Markup, ColoursByNameAndByNumber) {
  const struct {
    const char* text;
    glm::vec4 color;
  } cases[] = {
      {"red", {1, 0, 0, 1}},         {"green", {0, 128 / 255.0f, 0, 1}}, {"lime", {0, 1, 0, 1}},
      {"orange", {1, 165 / 255.0f, 0, 1}}, {"Yellow", {1, 1, 0, 1}}, {"#3366cc", {0.2f, 0.4f, 0.8f, 1}},
      {"#FF000000", {1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto color = parseColor(c.text);
    ASSERT_TRUE(color) << c.text;
    // One step of an 8-bit channel is about 0.0039, so this tolerance absorbs float rounding but
    // still catches a value that is off by one.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*color)[i], c.color[i], 1e-3f) << c.text;
  }
  // A number needs exactly six or eight hex digits, and a name must match whole: "reddish" does
  // not pass as "red".
  for (const char* bad : {"", "#", "#12", "#1234567", "#gg0000", "reddish", "#ff0000ff00"}) EXPECT_FALSE(parseColor(bad)) << bad;
}

TEST_F(MarkupTest, TaggedGlyphsTakeTheTagColourAndTheRestTheTextColour) {
  TextStyle s = style("NotoSans-Regular", 24);
  s.color = {0.5f, 0.5f, 0.5f, 0.5f};
  const auto glyphs = leftToRight(lay("a<color=red>b<color=#0000ff>c</color>d</color>e", s).glyphs);
  ASSERT_EQ(glyphs.size(), 5u);
  // A tag replaces the text's grey instead of multiplying it, but the text's alpha still applies:
  // red's alpha of 1 ends as 0.5. The "d" is red again because closing the inner tag returns to
  // the outer one.
  const glm::vec4 expected[] = {{0.5f, 0.5f, 0.5f, 0.5f}, {1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, {1, 0, 0, 0.5f},
                                {0.5f, 0.5f, 0.5f, 0.5f}};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(glyphs[i].color, expected[i]) << "glyph " << i;
}

TEST_F(MarkupTest, TagsTakeNoRoom) {
  const TextStyle s = style("NotoSans-Regular", 24);
  const TextLayout tagged = lay("Rate <color=green>and</color> review.", s);
  const TextLayout plain = lay("Rate and review.", s);
  EXPECT_EQ(tagged.size, plain.size);
  ASSERT_EQ(tagged.glyphs.size(), plain.glyphs.size());
  for (std::size_t i = 0; i < plain.glyphs.size(); ++i) EXPECT_EQ(tagged.glyphs[i].min, plain.glyphs[i].min);
}

TEST_F(MarkupTest, UnknownMarkupIsDrawnAsText) {
  const TextLayout layout = lay("<b>x</b>", style("NotoSans-Regular", 24));
  // Three characters for the opening tag, one for x and four for the closing tag.
  EXPECT_EQ(layout.glyphs.size(), 8u);
}

}  // namespace
}  // namespace eng::testing
