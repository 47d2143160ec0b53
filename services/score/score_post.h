#pragma once
// A player's post, checked and cleaned: what is stored is safe to show on every other player's board.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/score/form.h"

namespace score {

// The one score table this service keeps; `table` chooses from this list, never names SQL.
inline constexpr std::string_view kScoreTable = "useCorvane";
inline constexpr std::string_view kMissionTable = "MissionsQorvik";
inline constexpr std::string_view kChallengeTable = "ChallengeQorvik";

inline constexpr std::size_t kMaxIdUserBytes = 64;
inline constexpr std::size_t kMaxNameCharacters = 32;
inline constexpr std::size_t kMaxAvatarBytes = 512;
inline constexpr std::int64_t kMaxScore = 2147483647;
inline constexpr std::int64_t kMaxCounterStep = 1000;

struct ScorePost {
  std::string idUser;
  std::string name;
  std::string avatar;
  std::string country;
  std::int64_t score = 0;
  std::int64_t win = 0;
  std::int64_t lose = 0;
  std::int64_t fail = 0;
};

// Reads a post; on a refusal returns nothing and says why in `reason` (never quoting the idUser).
std::optional<ScorePost> readScorePost(const Form& form, std::string& reason);

// Drops LF, CR, ";", "<", ">", control characters and broken UTF-8, trims blanks and keeps at
// most 32 characters, never cutting one in two.
std::string cleanName(std::string_view name);
// The address when it is "Null" or an http(s) address of at most 512 bytes without blanks or ";";
// "Null" otherwise.
std::string cleanAvatar(std::string_view avatar);
// "Null" or two upper-case ASCII letters.
bool isCountryCode(std::string_view country);
// Plain decimal digits up to `max`.
std::optional<std::int64_t> readPlainNumber(std::string_view text, std::int64_t max);

}  // namespace score
