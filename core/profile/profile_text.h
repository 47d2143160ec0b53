#pragma once
// The text forms of stored profile values.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace profile_text {

// Rounded to the nearest integer, halves to even.
inline std::string rounded(float value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }

// A restart-point position: the value times 1000, rounded, with a leading "-" when negative.
inline std::string thousandths(float value) { return rounded(value * 1000.0f); }

// Splits at ";" keeping empty pieces: "a;;b" gives a, "", b and "" gives one empty piece.
inline std::vector<std::string> split(std::string_view text, char separator = ';') {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

inline std::string join(const std::vector<std::string>& pieces, char separator = ';') {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i) out += separator;
    out += pieces[i];
  }
  return out;
}

}  // namespace profile_text
