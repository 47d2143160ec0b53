#pragma once
// A text shaped once, at no particular size: glyphs and advances in ems, so laying it out at any
// size (best fit tries several) only scales. Characters stay in logical order; each run's glyphs
// are in visual order, as HarfBuzz gives them.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

struct hb_buffer_t;

namespace eng {

class Font;
class FontFace;
struct MarkedText;

struct ShapedGlyph {
  FontFace* face;
  std::uint32_t id;
  std::uint32_t cluster;  // the index of the glyph's first character
  float advance;          // ems
  glm::vec2 offset;       // ems, y up
};

// Characters of one paragraph, one embedding level and one face, shaped together.
struct ShapedRun {
  std::uint32_t begin;
  std::uint32_t end;
  std::uint32_t firstGlyph;
  std::uint32_t glyphEnd;
  std::uint8_t level;  // odd: right to left
};

struct ShapedText {
  // Per character.
  std::vector<float> advance;     // ems: the advance of the cluster it starts, 0 inside a cluster
  std::vector<char> breakAfter;   // line break class (libunibreak) of the place after it
  std::vector<std::uint8_t> flags;
  std::vector<ShapedRun> runs;    // in logical order
  std::vector<ShapedGlyph> glyphs;
  // Line metrics of the font's primary face, ems.
  float ascender = 0.0f;
  float descender = 0.0f;
  float lineGap = 0.0f;
  int missingGlyphs = 0;  // characters no face of the chain has; they show as the font's box

  static constexpr std::uint8_t clusterStart = 1;
  static constexpr std::uint8_t space = 2;
  static constexpr std::uint8_t newline = 4;
  std::size_t size() const { return advance.size(); }
  bool is(std::size_t i, std::uint8_t flag) const { return (flags[i] & flag) != 0; }
};

// Bidi levels (FriBidi), face choice along the font's chain, script runs and shaping (HarfBuzz)
// and break classes (libunibreak). Keeps its buffers between texts.
class Shaper {
 public:
  Shaper();
  ~Shaper();
  Shaper(const Shaper&) = delete;
  Shaper& operator=(const Shaper&) = delete;

  // False when the font has no face at all (nothing can be drawn).
  bool shape(const MarkedText& text, const Font& font, ShapedText& out);

 private:
  void shapeParagraph(const MarkedText& text, const Font& font, FontFace* primary, std::size_t begin, std::size_t end,
                      ShapedText& out);
  void chooseFaces(const MarkedText& text, const Font& font, FontFace* primary, std::size_t begin, std::size_t end,
                   ShapedText& out);
  void shapeRun(const MarkedText& text, std::size_t paragraphBegin, std::size_t paragraphEnd, ShapedRun& run,
                FontFace* face, std::uint32_t script, ShapedText& out);

  hb_buffer_t* buffer_;
  std::vector<std::uint32_t> bidiTypes_;
  std::vector<std::uint32_t> bracketTypes_;
  std::vector<signed char> levels_;
  std::vector<FontFace*> faces_;
  std::vector<std::uint32_t> scripts_;
  std::unordered_set<char32_t> toldMissing_;
};

}  // namespace eng
