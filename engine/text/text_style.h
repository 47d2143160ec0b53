#pragma once
// What a label asks of the text facility, and what it gets back: glyph quads ready to become
// CanvasQuads (add the box's bottom-left corner to their corners) and the text's measured size.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/image.h"

namespace eng {

class Font;

enum class HorizontalAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
  const Font* font = nullptr;  // null: the font table's default font
  float size = 20.0f;          // pixels, rounded to whole pixels
  glm::vec2 box{0.0f};         // width and height of the label's rectangle, pixels
  HorizontalAlign alignX = HorizontalAlign::left;
  VerticalAlign alignY = VerticalAlign::top;
  bool wrap = true;            // wrap at the box's width (a width of 0 wraps nowhere)
  bool richText = true;        // read <color=...> markup
  // Best fit: the largest whole size from `size` down to `minSize` at which the text fits the box.
  bool bestFit = false;
  float minSize = 1.0f;
  float lineSpacing = 1.0f;    // times the font's line height
  // The colour of text outside colour tags; its alpha also fades the tagged parts.
  glm::vec4 color{1.0f};
};

struct LaidGlyph {
  glm::vec2 min;  // bottom-left corner, pixels from the box's bottom-left corner, y up
  glm::vec2 max;
  glm::vec2 uvMin;  // in `page`, as CanvasQuad reads them
  glm::vec2 uvMax;
  glm::vec4 color;
  const Image* page;  // an A8 page of the glyph atlas
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  glm::vec2 size{0.0f};    // the widest line and the height of all lines, pixels
  glm::vec2 origin{0.0f};  // the bottom-left corner of that extent in the box
  int pixelSize = 0;       // the size used, after best fit
  int lineCount = 0;
  int missingGlyphs = 0;   // characters no font of the chain has (drawn as boxes)
  // The quads hold while the atlas keeps this generation; lay the text out again when it changes.
  std::uint64_t atlasGeneration = 0;
};

}  // namespace eng
