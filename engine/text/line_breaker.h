#pragma once
// Cuts a shaped text into lines: at its line breaks, and where a line would pass the width, at
// the last place the line breaking rules allow (between words; between characters in Chinese and
// Japanese). A word longer than the line is cut between characters.
#include <cstdint>
#include <vector>

#include "engine/text/shaped_text.h"

namespace eng {

// The characters [begin, end) drawn on one line; the spaces it ends with are left out, as they
// take no room at a line's end.
struct TextLine {
  std::uint32_t begin;
  std::uint32_t end;
  float width;  // ems
};

// `maxWidth` in ems; infinity wraps nowhere. An empty text has no lines.
void breakLines(const ShapedText& text, float maxWidth, std::vector<TextLine>& out);

}  // namespace eng
