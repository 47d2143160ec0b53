#pragma once
#include "engine/text/utf8.h"
// A font library, atlas and layouter of the test's own, and ways to read a layout back.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layouter.h"

namespace eng::testing {

class TextTest : public ::testing::Test {
 protected:
  TextLayout lay(std::string_view text, TextStyle style) {
    TextLayout out;
    layouter.layout(text, style, out);
    return out;
  }
  TextStyle style(std::string_view font, float size, glm::vec2 box = {0.0f, 0.0f}) {
    TextStyle s;
    s.font = &fonts.font(font);
    s.size = size;
    s.box = box;
    return s;
  }
  // Shapes without laying out, for what only the shaper knows (glyph ids, clusters).
  ShapedText shape(std::string_view text, std::string_view font) {
    MarkedText marked;
    parseMarkup(text, true, marked);
    ShapedText shaped;
    EXPECT_TRUE(shaper.shape(marked, fonts.font(font), shaped));
    return shaped;
  }

  FontLibrary fonts;
  GlyphAtlas atlas;
  TextLayouter layouter{fonts, atlas};
  Shaper shaper;
};

inline std::string utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) appendUtf8(out, c);
  return out;
}

// The glyphs from left to right.
inline std::vector<LaidGlyph> leftToRight(std::vector<LaidGlyph> glyphs) {
  std::stable_sort(glyphs.begin(), glyphs.end(), [](const LaidGlyph& a, const LaidGlyph& b) { return a.min.x < b.min.x; });
  return glyphs;
}

// The red channel in 0..255, for texts whose letters are tagged <color=#NN0000>.
inline int redOf(const LaidGlyph& g) { return int(g.color.r * 255.0f + 0.5f); }

}  // namespace eng::testing
