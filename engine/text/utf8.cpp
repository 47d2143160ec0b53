/*
 * Converts between UTF-8 bytes and code points. The decoder takes the sequence length from the
 * lead byte, gathers six bits from each following byte and then checks the value; a failure at any
 * step gives U+FFFD and moves on by one byte. The encoder does not check its input.
 */
#include "engine/text/utf8.h"

namespace eng {

// `at` must be below text.size(): the lead byte is read without a bounds check.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length = 0;
  char32_t cp = 0;
  // The least value that needs this many bytes: C0 80 decodes to 0, below 0x80, so it is refused.
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, smallest = 0x10000;
  } else {
    ++at;
    return replacementCharacter;
  }
  if (at + std::size_t(length) > text.size()) {
    ++at;
    return replacementCharacter;
  }
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + std::size_t(i));
    if ((next & 0xC0) != 0x80) {
      // Skipping the lead alone lets the next call read the offending byte afresh: C3 41 gives
      // U+FFFD, then 'A'.
      ++at;
      return replacementCharacter;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are not characters.
  if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++at;
    return replacementCharacter;
  }
  at += std::size_t(length);
  return cp;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

}  // namespace eng
