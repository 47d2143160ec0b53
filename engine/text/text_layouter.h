#pragma once
// Lays texts out: colour markup, bidi order, shaping with the font's fallback chain, line
// breaking, alignment, best fit, then the glyphs from the atlas. Keeps its working buffers, so a
// label laid out every frame (a count-up) allocates nothing once they have grown.
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/text/line_breaker.h"
#include "engine/text/markup.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_style.h"
#include "engine/text/visual_order.h"

namespace eng {

class FontLibrary;
class GlyphAtlas;

class TextLayouter {
 public:
  TextLayouter(FontLibrary& fonts, GlyphAtlas& atlas) : fonts_(fonts), atlas_(atlas) {}

  // Lays `text` (UTF-8) out in the style's box into `out`, reusing its storage.
  void layout(std::string_view text, const TextStyle& style, TextLayout& out);
  // The size the text takes in that style (its widest line, the height of its lines), without
  // drawing glyphs.
  glm::vec2 measure(std::string_view text, const TextStyle& style);

 private:
  const Font& fontOf(const TextStyle& style) const;
  bool prepare(std::string_view text, const TextStyle& style);
  int chooseSize(const TextStyle& style);
  void breakAt(const TextStyle& style, int pixelSize);
  glm::vec2 extent(int pixelSize) const;
  void place(const TextStyle& style, int pixelSize, TextLayout& out);

  FontLibrary& fonts_;
  GlyphAtlas& atlas_;
  Shaper shaper_;
  MarkedText marked_;
  ShapedText shaped_;
  std::vector<TextLine> lines_;
  std::vector<RunPiece> pieces_;
  float lineAdvance_ = 0.0f;  // ems from one baseline to the next
  std::unordered_set<const Font*> toldFaceless_;
};

}  // namespace eng
