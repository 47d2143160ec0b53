/*
 * Cleans names one UTF-8 character at a time, taking the length from the lead byte, so that the
 * limit counts characters and not bytes.
 */
#include "bridges/social/social_names.h"

std::string PlainName(std::string_view name) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < name.size();) {
    const unsigned char lead = static_cast<unsigned char>(name[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view piece = name.substr(i, length);
    i += length;
    if (lead < 0x20 || lead == 0x7F || lead == ';' || (lead >= 0x80 && lead < 0xC0)) continue;
    // C1 control characters, U+0080..U+009F.
    if (lead == 0xC2 && piece.size() == 2 && static_cast<unsigned char>(piece[1]) < 0xA0) continue;
    // Checked after the skips, so removed characters use up no room: "A;B" counts as two. Blanks
    // at the start do count, as they are trimmed only afterwards.
    if (characters == kMaxNameCharacters) break;
    out += piece;
    ++characters;
  }
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

std::string FirstWord(std::string_view name) {
  // Cleaning trims the leading blanks first, so " Ann Lee" gives "Ann" and not an empty word; a
  // name without a blank is returned whole.
  const std::string plain = PlainName(name);
  return plain.substr(0, plain.find(' '));
}
