/*
 * Trims a typed name and then refuses it, as nullopt, when it is empty, holds a ";" or is too
 * long.
 */
#include "multiplayer/online_name_check.h"

#include "engine/text/utf8.h"

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string_view TrimmedName(std::string_view typed) {
  while (!typed.empty() && isSpace(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && isSpace(typed.back())) typed.remove_suffix(1);
  return typed;
}

std::optional<std::string> CheckedOnlineName(std::string_view typed) {
  typed = TrimmedName(typed);
  if (typed.empty() || typed.find(';') != std::string_view::npos) return std::nullopt;
  int characters = 0;
  // Counts decoded characters, not bytes: sixteen two-byte letters take 32 bytes and still pass.
  for (std::size_t at = 0; at < typed.size(); ++characters) eng::decodeUtf8(typed, at);
  if (characters > kMaxOnlineNameCharacters) return std::nullopt;
  return std::string(typed);
}
