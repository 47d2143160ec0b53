#pragma once
// Names from the social network are shown and posted as plain text: no control characters, no
// ';' (the score lists' field separator), and at most a name's length.
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxNameCharacters = 24;

// The name with control characters and ';' taken out, cut after 24 characters (whole UTF-8
// characters), blanks at its ends trimmed.
std::string PlainName(std::string_view name);
// The name up to its first blank, as the friend board shows it.
std::string FirstWord(std::string_view name);
