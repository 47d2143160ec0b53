/*
 * Reads typed members out of one JSON object and turns bad content into an AssetError that carries
 * the member's path. The constructor refuses unknown keys, so a misspelt name is reported instead
 * of quietly giving a default. The readers then share one pattern: an absent key gives the
 * fallback, a present but wrong value goes to fail, which throws.
 */
#include "engine/render/json_fields.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace eng {

// Keeps a reference to the object, so the JSON must outlive this reader.
JsonFields::JsonFields(const Json& object, std::string path, std::string_view what,
                       std::initializer_list<std::string_view> known)
    : object_(object), path_(std::move(path)) {
  if (!object_.is_object()) throw AssetError(path_, "expected " + std::string(what) + " { ... }");
  for (const auto& [key, value] : object_.items()) {
    if (std::find(known.begin(), known.end(), key) != known.end()) continue;
    std::string list;
    for (auto k : known) list += (list.empty() ? "" : ", ") + std::string(k);
    throw AssetError(path_ + "/" + key, "unknown key; " + std::string(what) + " takes " + list);
  }
}

// Throws and never returns, which is why callers carry on without a return after it.
void JsonFields::fail(std::string_view key, const std::string& problem) const { throw AssetError(pathOf(key), problem); }

glm::vec3 JsonFields::vec3(std::string_view key, glm::vec3 fallback, float limit) const {
  if (!has(key)) return fallback;
  const Json& j = at(key);
  // Compared as double, so a number such as 1e39 is caught before it is narrowed to float.
  const auto fits = [limit](const Json& x) { return x.is_number() && std::abs(x.get<double>()) <= double(limit); };
  if (!j.is_array() || j.size() != 3 || !std::all_of(j.begin(), j.end(), fits))
    fail(key, limit < std::numeric_limits<float>::max()
                  ? fmt::format("expected a list of 3 numbers from {} to {}", -limit, limit)
                  : std::string("expected a list of 3 numbers within the range of a float"));
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

bool parseColor(const Json& j, glm::vec4& out) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // The length test also guards s[0] against an empty string.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Checking the digits first means std::stoul below cannot throw. The unsigned char parameter
    // matters because isxdigit is undefined for negative values.
    if (!std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) return false;
    auto byte = [&](std::size_t at) { return float(std::stoul(s.substr(at, 2), nullptr, 16)) / 255.0f; };
    // Each call reads two digits after the '#': "#FF8000" gives 1, 128/255 (about 0.502) and 0,
    // with alpha 1 as there is no fourth pair.
    out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    return true;
  }
  // List numbers are taken as written, not divided by 255 as the hex pairs are.
  if (j.is_array() && (j.size() == 3 || j.size() == 4) && std::all_of(j.begin(), j.end(), holdsFloat)) {
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
  }
  return false;
}

glm::vec4 JsonFields::color(std::string_view key, glm::vec4 fallback) const {
  if (!has(key)) return fallback;
  glm::vec4 c;
  if (!parseColor(at(key), c)) fail(key, "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or a list of 3 or 4 numbers");
  return c;
}

int JsonFields::wholeNumber(std::string_view key, int fallback, int min, int max) const {
  if (!has(key)) return fallback;
  const Json& j = at(key);
  // The range is tested as long long before narrowing to int. A value written 3.0 is refused too,
  // as the parser stores it as a floating-point number.
  if (!j.is_number_integer() || j.get<long long>() < min || j.get<long long>() > max)
    fail(key, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  return j.get<int>();
}

bool JsonFields::flag(std::string_view key, bool fallback) const {
  if (!has(key)) return fallback;
  if (!at(key).is_boolean()) fail(key, "expected true or false");
  return at(key).get<bool>();
}

std::string JsonFields::text(std::string_view key, std::string fallback) const {
  if (!has(key)) return fallback;
  if (!at(key).is_string()) fail(key, "expected a text in quotes");
  return at(key).get<std::string>();
}

// Returns the position in names, so a caller that casts it to an enum must list the names in the
// enum's order.
int JsonFields::choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback) const {
  if (!has(key)) return fallback;
  if (at(key).is_string()) {
    const std::string given = at(key).get<std::string>();
    int i = 0;
    for (auto n : names) {
      if (n == given) return i;
      ++i;
    }
  }
  // Reached for an unknown name and for a value that is not a string.
  std::string list;
  for (auto n : names) list += std::string(list.empty() ? "" : ", ") + "\"" + std::string(n) + "\"";
  fail(key, "expected one of " + list);
}

}  // namespace eng
