/*
 * Lays a text out in a box as coloured quads that point into the glyph atlas. Both layout and
 * measure call prepare, which parses and shapes the text in ems, and then chooseSize, which picks
 * a pixel size and leaves the lines broken for it. layout goes on to place, which makes the quads;
 * measure stops at the extent. These steps pass their results through shared members, so their
 * order matters and a new text overwrites the last one.
 */
#include "engine/text/text_layouter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"

namespace eng {
namespace {

// Sizes past this draw glyphs larger than an atlas page could hold anyway.
constexpr int largestPixelSize = 1024;
// A text may overhang its box by this much and still count as fitting.
constexpr float fitSlack = 0.5f;

int pixelSizeOf(float size) {
  if (!(size >= 1.0f)) return 1;  // also NaN
  // Clamping comes before rounding, so even an infinite size gives 1024 rather than overflowing
  // lround.
  return int(std::lround(std::min(size, float(largestPixelSize))));
}

}  // namespace

const Font& TextLayouter::fontOf(const TextStyle& style) const { return style.font ? *style.font : fonts_.defaultFont(); }

bool TextLayouter::prepare(std::string_view text, const TextStyle& style) {
  parseMarkup(text, style.richText, marked_);
  const Font& font = fontOf(style);
  if (shaper_.shape(marked_, font, shaped_)) return true;
  if (toldFaceless_.insert(&font).second) {
    log::error("text: no face of the font \"{}\" or its fallbacks could be loaded; its texts are not drawn", font.name());
  }
  // The lines still belong to the previous text here, so they are emptied.
  lines_.clear();
  return false;
}

void TextLayouter::breakAt(const TextStyle& style, int pixelSize) {
  const bool wraps = style.wrap && style.box.x > 0.0f;
  // Lines are broken in ems: a box 300 wide at 32 pixels allows 9.375 ems. A box width of zero or
  // less turns wrapping off.
  breakLines(shaped_, wraps ? style.box.x / float(pixelSize) : std::numeric_limits<float>::infinity(), lines_);
}

// Needs lines_ and lineAdvance_ from chooseSize. With ascender 0.9, descender -0.3 and a line
// advance of 1.2, three lines at 20 pixels are (1.2 + 2 * 1.2) * 20 = 72 high.
glm::vec2 TextLayouter::extent(int pixelSize) const {
  if (lines_.empty()) return glm::vec2(0.0f);
  float widest = 0.0f;
  for (const TextLine& line : lines_) widest = std::max(widest, line.width);
  const float lineHeight = shaped_.ascender - shaped_.descender;
  const float height = lineHeight + float(lines_.size() - 1) * lineAdvance_;
  return glm::vec2(widest, height) * float(pixelSize);
}

int TextLayouter::chooseSize(const TextStyle& style) {
  lineAdvance_ = (shaped_.ascender - shaped_.descender + shaped_.lineGap) * style.lineSpacing;
  const int largest = pixelSizeOf(style.size);
  if (!style.bestFit) {
    breakAt(style, largest);
    return largest;
  }
  // Each try breaks the lines again, so lines_ holds the result of the last size tried. A box side
  // of zero or less sets no limit.
  const auto fits = [&](int pixelSize) {
    breakAt(style, pixelSize);
    const glm::vec2 size = extent(pixelSize);
    return (style.box.x <= 0.0f || size.x <= style.box.x + fitSlack) &&
           (style.box.y <= 0.0f || size.y <= style.box.y + fitSlack);
  };
  if (fits(largest)) return largest;
  // Smaller sizes never take more lines (advances scale evenly), so the fit can be searched for.
  int low = std::min(pixelSizeOf(style.minSize), largest);
  int high = largest - 1;
  // If no size fits, the smallest one is used and the text overhangs its box.
  int best = low;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    // With low 10 and high 31, 20 is tried first; if it fits, the search goes on with 21 to 31.
    if (fits(middle)) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  // The last size tried may have been one that failed, so the lines are broken once more for the
  // chosen size.
  breakAt(style, best);
  return best;
}

void TextLayouter::place(const TextStyle& style, int pixelSize, TextLayout& out) {
  out.glyphs.clear();
  const float px = float(pixelSize);
  const glm::vec2 size = extent(pixelSize);
  // y grows upwards from the box's bottom edge: a text 40 high in a box 60 high has its top at 60,
  // 50 or 40 for top, middle and bottom.
  const float top = style.alignY == VerticalAlign::top      ? style.box.y
                    : style.alignY == VerticalAlign::middle ? (style.box.y + size.y) * 0.5f
                                                            : size.y;
  const glm::vec4 base = style.color;
  float left = std::numeric_limits<float>::infinity();
  std::size_t firstRun = 0;

  for (std::size_t k = 0; k < lines_.size(); ++k) {
    const TextLine& line = lines_[k];
    const float width = line.width * px;
    const float x0 = style.alignX == HorizontalAlign::left     ? 0.0f
                     : style.alignX == HorizontalAlign::center ? (style.box.x - width) * 0.5f
                                                               : style.box.x - width;
    left = std::min(left, x0);
    const float baseline = std::round(top - shaped_.ascender * px - float(k) * lineAdvance_ * px);

    pieces_.clear();
    while (firstRun < shaped_.runs.size() && shaped_.runs[firstRun].end <= line.begin) ++firstRun;
    // A run that crosses a line's end is clipped to each line: run [0, 20) on line [8, 15) gives
    // the piece [8, 15). firstRun never moves back, as lines and runs are both in logical order.
    for (std::size_t r = firstRun; r < shaped_.runs.size() && shaped_.runs[r].begin < line.end; ++r) {
      const ShapedRun& run = shaped_.runs[r];
      pieces_.push_back({std::uint32_t(r), std::max(run.begin, line.begin), std::min(run.end, line.end), run.level});
    }
    toVisualOrder(pieces_);

    float pen = std::round(x0);
    for (const RunPiece& piece : pieces_) {
      const ShapedRun& run = shaped_.runs[piece.run];
      for (std::uint32_t g = run.firstGlyph; g < run.glyphEnd; ++g) {
        const ShapedGlyph& glyph = shaped_.glyphs[g];
        // The test is by character, not by glyph position, so it also works in right-to-left runs,
        // where clusters descend.
        if (glyph.cluster < piece.begin || glyph.cluster >= piece.end) continue;
        const AtlasGlyph& drawn = atlas_.glyph(*glyph.face, glyph.id, pixelSize);
        if (drawn.page) {
          // Only the drawn position is rounded; the pen keeps its fraction so errors do not add
          // up. With advances of 9.35, glyphs land at 0, 9 and 19.
          const float x = std::round(pen + glyph.offset.x * px) + float(drawn.bearing.x);
          const float yTop = baseline + std::round(glyph.offset.y * px) + float(drawn.bearing.y);
          const std::uint16_t colorIndex = marked_.colorOf[glyph.cluster];
          glm::vec4 color = base;
          // A tag replaces the colour, but its alpha is multiplied by the style's, so fading the
          // style fades tagged text too: 0.5 and 0.5 give 0.25.
          if (colorIndex != 0) color = glm::vec4(glm::vec3(marked_.palette[colorIndex]), marked_.palette[colorIndex].a * base.a);
          out.glyphs.push_back({{x, yTop - float(drawn.size.y)}, {x + float(drawn.size.x), yTop}, drawn.uvMin,
                                drawn.uvMax, color, drawn.page});
        }
        pen += glyph.advance * px;
      }
    }
  }
  out.size = size;
  out.origin = lines_.empty() ? glm::vec2(0.0f) : glm::vec2(left, top - size.y);
}

void TextLayouter::layout(std::string_view text, const TextStyle& style, TextLayout& out) {
  out.glyphs.clear();
  out.size = out.origin = glm::vec2(0.0f);
  out.lineCount = 0;
  out.missingGlyphs = 0;
  out.pixelSize = pixelSizeOf(style.size);
  // Read before any glyph is taken, so that a later difference shows the atlas was emptied during
  // place.
  out.atlasGeneration = atlas_.generation();
  if (!prepare(text, style)) return;
  out.pixelSize = chooseSize(style);
  out.lineCount = int(lines_.size());
  out.missingGlyphs = shaped_.missingGlyphs;
  place(style, out.pixelSize, out);
  // The atlas filled up and was emptied while this text took its glyphs: those taken before are
  // gone, so take them again from the emptied atlas.
  if (atlas_.generation() != out.atlasGeneration) {
    place(style, out.pixelSize, out);
    out.atlasGeneration = atlas_.generation();
  }
}

glm::vec2 TextLayouter::measure(std::string_view text, const TextStyle& style) {
  if (!prepare(text, style)) return glm::vec2(0.0f);
  // chooseSize runs first, as the argument, and leaves the lines that extent then measures; no
  // atlas glyph is taken.
  return extent(chooseSize(style));
}

}  // namespace eng
