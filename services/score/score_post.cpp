/*
 * Turns a decoded form into a ScorePost, or into a reason for refusing it. readScorePost first
 * collects its fields, each of which must appear exactly once, then checks them in a fixed order
 * and stops at the first failure. A name is repaired and an unusable avatar replaced, while the
 * other fields must be valid as sent. The helpers keep no state, and the name cleaning rests on
 * utf8Length to step through whole characters.
 */
#include "services/score/score_post.h"

#include <array>

namespace score {
namespace {

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is broken.
std::size_t utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Reads the first byte unconditionally, so `text` must not be empty.
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t point = 0;
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start an overlong form of an ASCII
  // character.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 = 233, which
    // is U+00E9.
    point = (point << 6) | (byte(i) & 0x3F);
  }
  // Indexed by length, the first two entries being padding. It refuses overlong forms: E0 80 80
  // decodes to 0, below the 0x800 that three bytes must reach. The surrogate range is refused as
  // well.
  constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
  if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  // C1 control characters (U+0080..U+009F) are control characters too.
  if (point >= 0x80 && point <= 0x9F) return 0;
  return length;
}

bool isDroppedAscii(unsigned char c) { return c < 0x20 || c == 0x7F || c == ';' || c == '<' || c == '>'; }

}  // namespace

std::string cleanName(std::string_view name) {
  std::string kept;
  while (!name.empty()) {
    const std::size_t length = utf8Length(name);
    if (length == 0) {
      // Dropping one byte, not a whole sequence, lets the loop recover at the next good character:
      // in E2 82 41 the first two bytes go and the 'A' stays.
      name.remove_prefix(1);
      continue;
    }
    if (!(length == 1 && isDroppedAscii(static_cast<unsigned char>(name[0])))) kept.append(name.substr(0, length));
    name.remove_prefix(length);
  }
  const std::size_t first = kept.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);

  // `kept` now holds only whole sequences, so utf8Length cannot return 0 here and the cut never
  // splits a character. The limit counts code points, so a combining accent counts separately.
  std::string_view rest = kept;
  std::size_t bytes = 0;
  for (std::size_t count = 0; count < kMaxNameCharacters && bytes < rest.size(); ++count)
    bytes += utf8Length(rest.substr(bytes));
  std::string cut = kept.substr(0, bytes);
  // Cutting may have left a blank at the end.
  cut.erase(cut.find_last_not_of(' ') + 1);
  return cut;
}

// An address that fails a test is replaced, not shortened or repaired, since a changed one would
// point elsewhere.
std::string cleanAvatar(std::string_view avatar) {
  const bool web = avatar.starts_with("http://") || avatar.starts_with("https://");
  if (!web || avatar.size() > kMaxAvatarBytes) return "Null";
  for (const char c : avatar) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == ';') return "Null";
  }
  return std::string(avatar);
}

bool isCountryCode(std::string_view country) {
  if (country == "Null") return true;
  return country.size() == 2 && country[0] >= 'A' && country[0] <= 'Z' && country[1] >= 'A' && country[1] <= 'Z';
}

// Signs and blanks are refused, but leading zeros pass: "007" gives 7.
std::optional<std::int64_t> readPlainNumber(std::string_view text, std::int64_t max) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Testing after every digit keeps the value at or below max before the next multiplication, so
    // a long run of digits cannot overflow. With a max of 2147483647 the largest intermediate
    // value is 21474836479.
    if (value > max) return std::nullopt;
  }
  return value;
}

std::optional<ScorePost> readScorePost(const Form& form, std::string& reason) {
  constexpr std::array<std::string_view, 9> kFields{"table", "idUser", "name", "avatar", "score",
                                                    "country", "win", "lose", "fail"};
  std::array<std::string, kFields.size()> values;
  for (std::size_t i = 0; i < kFields.size(); ++i)
    if (const auto lookup = form.single(kFields[i], values[i]); lookup != Form::Lookup::found) {
      reason = describeLookup(kFields[i], lookup);
      return std::nullopt;
    }
  // The names bind by position and must follow the order of kFields.
  const auto& [table, idUser, name, avatar, scoreText, country, win, lose, fail] = values;

  if (table != kScoreTable) {
    reason = "unknown table";
    return std::nullopt;
  }
  if (idUser.empty() || idUser.size() > kMaxIdUserBytes) {
    reason = idUser.empty() ? "idUser is empty" : "idUser is longer than 64 bytes";
    return std::nullopt;
  }
  ScorePost post;
  post.idUser = idUser;
  post.name = cleanName(name);
  if (post.name.empty()) {
    reason = "name is empty once cleaned";
    return std::nullopt;
  }
  post.avatar = cleanAvatar(avatar);
  if (!isCountryCode(country)) {
    reason = "country is neither Null nor two upper-case letters";
    return std::nullopt;
  }
  post.country = country;
  const auto score = readPlainNumber(scoreText, kMaxScore);
  if (!score) {
    reason = "score is not plain digits up to 2147483647";
    return std::nullopt;
  }
  post.score = *score;
  const std::array<std::pair<std::string_view, const std::string*>, 3> counters{
      {{"win", &win}, {"lose", &lose}, {"fail", &fail}}};
  // Runs parallel to `counters`, so both must list the fields in the same order.
  std::array<std::int64_t*, 3> targets{&post.win, &post.lose, &post.fail};
  for (std::size_t i = 0; i < counters.size(); ++i) {
    const auto value = readPlainNumber(*counters[i].second, kMaxCounterStep);
    if (!value) {
      reason = std::string(counters[i].first) + " is not plain digits up to 1000";
      return std::nullopt;
    }
    *targets[i] = *value;
  }
  return post;
}

}  // namespace score
