#pragma once
// Reading and writing UTF-8 one character at a time. Texts come from content and from the network, so a
// broken sequence reads as U+FFFD instead of stopping the text.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t replacementCharacter = 0xFFFD;

// The character starting at `at`, which moves past it (by at least one byte).
char32_t decodeUtf8(std::string_view text, std::size_t& at);

// Writes one character (a valid code point) as UTF-8.
void appendUtf8(std::string& out, char32_t c);

}  // namespace eng
