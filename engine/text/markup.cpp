/*
 * Turns UTF-8 markup into a flat list of characters with a parallel list of colour indices.
 * parseMarkup walks the bytes once: at a '<' it tries an opening tag, then a closing one, and
 * otherwise decodes the character as text. A stack of palette indices holds the open tags, so a
 * closing tag brings back the colour around it. parseColor reads the tags' values and can also be
 * called on its own.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/text/utf8.h"

namespace eng {
namespace {

// The count must match the entries: a larger one would add entries with an empty name, and an
// empty colour value would then match as black.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 24> namedColors{{
    {"aqua", 0x00ffff},      {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},      {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},      {"gray", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff},   {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500},    {"purple", 0x800080}, {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},  {"yellow", 0xffff00}, {"pink", 0xffc0cb},
}};

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

glm::vec4 rgb(std::uint32_t value, float alpha = 1.0f) {
  return {float((value >> 16) & 0xff) / 255.0f, float((value >> 8) & 0xff) / 255.0f, float(value & 0xff) / 255.0f, alpha};
}

constexpr std::string_view openPrefix = "<color=";
constexpr std::string_view closeTag = "</color>";

// The length of a colour tag starting at `at`, and its colour; 0 when there is none.
std::size_t matchOpenTag(std::string_view text, std::size_t at, glm::vec4& color) {
  // Near the end of the text substr gives a shorter piece, which differs in size and so cannot
  // match.
  if (!equalsIgnoringCase(text.substr(at, openPrefix.size()), openPrefix)) return 0;
  const std::size_t valueStart = at + openPrefix.size();
  const std::size_t end = text.find('>', valueStart);
  if (end == std::string_view::npos) return 0;
  std::string_view value = text.substr(valueStart, end - valueStart);
  // Quotes come off only as a pair; a value with one stray quote keeps it and fails to parse.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  const auto parsed = parseColor(value);
  if (!parsed) return 0;
  color = *parsed;
  // For "<color=red>" at 5 the value starts at 12 and '>' is at 15, so the length is 11.
  return end + 1 - at;
}

}  // namespace

std::optional<glm::vec4> parseColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    const std::string_view hex = text.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : hex) {
      const int d = hexDigit(c);
      if (d < 0) return std::nullopt;
      value = (value << 4) | std::uint32_t(d);
    }
    if (hex.size() == 6) return rgb(value);
    // Eight digits fill all 32 bits with alpha lowest: "#ff000080" gives red 0xff0000 and alpha
    // 128/255.
    return rgb(value >> 8, float(value & 0xff) / 255.0f);
  }
  for (const auto& [name, value] : namedColors) {
    if (equalsIgnoringCase(name, text)) return rgb(value);
  }
  return std::nullopt;
}

void MarkedText::clear() {
  chars.clear();
  colorOf.clear();
  palette.clear();
  open.clear();
}

void parseMarkup(std::string_view text, bool richText, MarkedText& out) {
  out.clear();
  // Slot 0 is taken before any tag is read, so tag indices start at 1 and 0 can mean that no tag
  // is open.
  out.palette.emplace_back(1.0f);
  std::size_t at = 0;
  while (at < text.size()) {
    if (richText && text[at] == '<') {
      glm::vec4 color;
      if (const std::size_t length = matchOpenTag(text, at, color)) {
        // A text with more tags than colour indices keeps using the last colour slot.
        if (out.palette.size() <= std::numeric_limits<std::uint16_t>::max()) {
          // The palette grows to 65536 entries at most, so its last index, 65535, still fits the
          // 16 bits of colorOf.
          out.palette.push_back(color);
        } else {
          out.palette.back() = color;
        }
        out.open.push_back(std::uint16_t(out.palette.size() - 1));
        at += length;
        continue;
      }
      if (!out.open.empty() && equalsIgnoringCase(text.substr(at, closeTag.size()), closeTag)) {
        out.open.pop_back();
        at += closeTag.size();
        continue;
      }
    }
    // The loop relies on this call to move `at` past the bytes it read; the check for '\n' below
    // looks at what comes next.
    char32_t c = decodeUtf8(text, at);
    if (c == '\r') {
      if (at < text.size() && text[at] == '\n') continue;
      c = '\n';
    } else if (c == '\t') {
      c = ' ';
    }
    out.chars.push_back(c);
    out.colorOf.push_back(out.open.empty() ? std::uint16_t(0) : out.open.back());
  }
}

}  // namespace eng
