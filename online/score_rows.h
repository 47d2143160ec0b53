#pragma once
// A top list as the score service sends it: one row a line, "name;avatar;value;...".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScoreRow {
  int rank = 0;  // the row's line, counted from 1; empty and short lines still take their place
  std::string name;
  std::string avatar;  // a picture address, or "Null"
  std::string value;   // shown exactly as sent
};

// No list more than this is drawn.
inline constexpr int kMaxScoreRows = 30;

// Nothing for "null" or an empty body. Lines split on a line feed alone, so a carriage return
// stays part of the value; a line with fewer than three fields is skipped.
std::optional<std::vector<ScoreRow>> ParseScoreList(std::string_view body);

// Whether a row's picture may be fetched: an http or https address, never "Null" or a file.
bool IsAvatarAddress(std::string_view address);
