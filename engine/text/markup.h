#pragma once
// The colour markup of texts: <color=NAME> or <color=#RRGGBB[AA]> ... </color>, nested. Tags are
// taken out of the drawn characters; anything else between angle brackets (an unknown tag, an
// unknown colour, a closing tag with nothing open) stays as plain text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

// A text ready for shaping: the characters to draw and, for each, the colour it takes.
struct MarkedText {
  std::u32string chars;
  // Per character: 0 for the text's own colour, otherwise an index into `palette`.
  std::vector<std::uint16_t> colorOf;
  std::vector<glm::vec4> palette;  // palette[0] stands for the text's own colour
  std::vector<std::uint16_t> open;  // the tags open while reading

  void clear();
};

// Reads UTF-8 text into `out`, reusing its storage. Without `richText` tags are plain text.
// Carriage returns are dropped ("\r\n" and a lone "\r" are line breaks), tabs become spaces.
void parseMarkup(std::string_view text, bool richText, MarkedText& out);

// A colour by name (the HTML names: "red", "green", "lime", "orange", ...; any case) or by
// "#RRGGBB" / "#RRGGBBAA".
std::optional<glm::vec4> parseColor(std::string_view text);

}  // namespace eng
