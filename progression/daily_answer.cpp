/*
 * Tests a daily answer from the outside in: first its shape, then each number as digits before it
 * is parsed, then the parsed values against the hub's lists. A check stops at the first fault and
 * returns it as text. The hub's lists must be filled beforehand, since a kind or letter looked up
 * in an empty list is refused. The line end must be off as well, because a line feed counts as a
 * control character.
 */
#include "progression/daily_answer.h"

#include <algorithm>

#include "core/hub/modules.h"

namespace daily_answer {

namespace {

// An exclusive limit: kinds 0 to 4 pass.
constexpr std::size_t rewardKinds = 5;
constexpr std::size_t longestWord = 16;

// Where char is signed, bytes from 0x80 up would compare as negative without the cast, and every
// accented letter would count as a control character.
bool hasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

// The checks both answers share: present, no control characters, the field count.
std::string checkShape(std::string_view text, std::size_t fields) {
  if (text.empty()) return "empty answer";
  if (text == "null") return "no offer (null)";
  if (hasControl(text)) return "control character in the answer";
  const std::size_t found = Split(text, ';').size();
  if (found != fields)
    return "expected " + std::to_string(fields) + " fields separated by \";\", found " + std::to_string(found);
  return {};
}

std::string checkRewardKind(std::string_view field) {
  if (!IsCount(field)) return "reward kind \"" + std::string(field) + "\" is not 1 to 6 decimal digits";
  const auto kind = std::size_t(Modules::IntParseFast(field));
  // Both limits apply: with three reward pictures, kind 3 is refused although it is below
  // rewardKinds.
  if (kind >= rewardKinds || kind >= Modules::listIconBonus.size())
    return "reward kind " + std::string(field) + " is not one of the reward pictures";
  return {};
}

// An entry with the right letter but no model does not count.
bool hasLetterModel(const std::string& letter) {
  return std::any_of(Modules::listChallenge.begin(), Modules::listChallenge.end(),
                     [&](const ListChallengeClass& entry) { return entry.value == letter && entry.model; });
}

}  // namespace

std::string WithoutLineEnd(std::string_view body) {
  // One line end goes at most; a second one stays in the text and makes hasControl refuse it.
  if (body.ends_with("\r\n"))
    body.remove_suffix(2);
  else if (body.ends_with('\n'))
    body.remove_suffix(1);
  return std::string(body);
}

// Empty parts are kept so that field positions never shift: "a;;b" gives "a", "" and "b". Text
// without a cut, even empty text, gives one part.
std::vector<std::string> Split(std::string_view text, char cut) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at = text.find(cut); at != std::string_view::npos; at = text.find(cut, from)) {
    parts.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.emplace_back(text.substr(from));
  return parts;
}

std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> letters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The top bits of the first byte give the length: 0xC3, which starts "é", shifted right by 5
    // is 0x6, so 2 bytes. A stray following byte such as 0xA9 fits no pattern and gives 0.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    // The length is held against the end of the text before the following bytes are read, so a
    // character cut short is refused and not read past the end.
    if (length == 0 || i + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return {};
    letters.emplace_back(text.substr(i, length));
    i += length;
  }
  return letters;
}

bool IsCount(std::string_view field) {
  return !field.empty() && field.size() <= 6 &&
         std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// In "7;x;0;50;2;100" the pickup kind is 0, the count 50, the reward kind 2 and the amount 100.
// Fields 0 and 1 get no check beyond checkShape. Field 4 is left out of the digit loop because
// checkRewardKind tests its digits itself.
std::string CheckMission(std::string_view text) {
  if (std::string shape = checkShape(text, 6); !shape.empty()) return shape;
  const std::vector<std::string> f = Split(text, ';');
  for (int i : {2, 3, 5})
    if (!IsCount(f[i])) return "field " + std::to_string(i) + " \"" + f[i] + "\" is not 1 to 6 decimal digits";
  if (std::size_t(Modules::IntParseFast(f[2])) >= Modules::listMissions.size())
    return "pickup kind " + f[2] + " is not one of the " + std::to_string(Modules::listMissions.size()) + " kinds";
  if (std::string reward = checkRewardKind(f[4]); !reward.empty()) return reward;
  if (Modules::IntParseFast(f[3]) < 1) return "pickup count " + f[3] + " is below 1";
  if (Modules::IntParseFast(f[5]) < 1) return "reward amount " + f[5] + " is below 1";
  return {};
}

std::string CheckChallenge(std::string_view text) {
  if (std::string shape = checkShape(text, 5); !shape.empty()) return shape;
  const std::vector<std::string> f = Split(text, ';');
  const std::vector<std::string> letters = Characters(f[2]);
  // Characters returns nothing both for an empty word and for broken UTF-8, so one test refuses
  // both. The limit counts characters, not bytes.
  if (letters.empty() || letters.size() > longestWord)
    return "word \"" + f[2] + "\" is not 1 to 16 letters of UTF-8";
  for (const std::string& letter : letters)
    if (!hasLetterModel(letter)) return "letter \"" + letter + "\" of \"" + f[2] + "\" has no model";
  if (std::string reward = checkRewardKind(f[3]); !reward.empty()) return reward;
  // "10,50" and "10,10" pass; "50,10" and "0,10" are refused.
  const std::vector<std::string> range = Split(f[4], ',');
  if (range.size() != 2 || !IsCount(range[0]) || !IsCount(range[1]))
    return "reward range \"" + f[4] + "\" is not min,max in 1 to 6 decimal digits each";
  if (Modules::IntParseFast(range[0]) < 1) return "reward range \"" + f[4] + "\" starts below 1";
  if (Modules::IntParseFast(range[0]) > Modules::IntParseFast(range[1]))
    return "reward range \"" + f[4] + "\" has min above max";
  return {};
}

}  // namespace daily_answer
