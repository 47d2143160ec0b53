#pragma once
// The names a player types in the lobby: trimmed, not empty, without the ";" that would split
// the room's name list, and at most 16 characters.
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kMaxOnlineNameCharacters = 16;

// The text without the spaces around it.
std::string_view TrimmedName(std::string_view typed);
// The name to keep, or nothing when the text is refused.
std::optional<std::string> CheckedOnlineName(std::string_view typed);
