#pragma once
// The score server's daily answers (a mission or a challenge, one line of ";" fields) come off a
// network: nothing of them is shown, saved or paid before they pass these checks.
#include <string>
#include <string_view>
#include <vector>

namespace daily_answer {

// The body with one LF or CRLF taken off its end.
std::string WithoutLineEnd(std::string_view body);
std::vector<std::string> Split(std::string_view text, char cut);
// One text per UTF-8 character; empty when the text is not well-formed UTF-8.
std::vector<std::string> Characters(std::string_view text);
// 1 to 6 decimal digits and nothing else, so the hub's digit-by-digit parser reads it as written.
bool IsCount(std::string_view field);

// Empty when the text can be used, otherwise why not. Checked against the authored pickup kinds,
// letters and reward pictures of the hub.
std::string CheckMission(std::string_view text);
std::string CheckChallenge(std::string_view text);

}  // namespace daily_answer
