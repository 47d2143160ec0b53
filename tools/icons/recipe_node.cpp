/*
 * Reads numbers, pairs, flags and colours out of one JSON object and turns a wrong value into a
 * RecipeError that says where it sits. A fallback stands in only for an absent member; one that is
 * present but wrong still throws. Nodes made by child() and element() carry the same owner and a
 * longer path, so a nested complaint gives the full way down. A node keeps a reference to its
 * JSON, which must outlive it.
 */
#include "tools/icons/recipe_node.h"

#include <fmt/format.h>

#include <algorithm>

namespace icongen {
namespace {

using nlohmann::json;

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool parseColour(const std::string& text, Colour& out) {
  // Only odd lengths pass, so each pair read from index 1 on has both its digits. "#FFC93C" gives
  // 255, 201 and 60 over 255, about 1, 0.79 and 0.24, and alpha keeps its starting 1.
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = float(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace

RecipeNode::RecipeNode(const json& value, std::string owner, std::string path)
    : value_(value), owner_(std::move(owner)), path_(std::move(path)) {}

std::string RecipeNode::pathTo(std::string_view member) const {
  // No slash when either side is empty; "shapes/2" and "color" give "shapes/2/color".
  if (path_.empty() || member.empty()) return path_ + std::string(member);
  return path_ + "/" + std::string(member);
}

std::string RecipeNode::where(std::string_view member) const { return owner_ + pathTo(member); }

void RecipeNode::fail(std::string_view member, const std::string& problem) const {
  throw RecipeError(where(member), problem);
}

RecipeNode RecipeNode::child(const char* member) const {
  // The member has to exist: at() throws the JSON library's own exception, not a RecipeError, when
  // it does not.
  return RecipeNode(at(member), owner_, pathTo(member));
}

RecipeNode RecipeNode::element(const char* member, std::size_t index) const {
  return RecipeNode(at(member).at(index), owner_, pathTo(member) + "/" + std::to_string(index));
}

void RecipeNode::onlyMembers(const std::vector<std::string_view>& allowed) const {
  for (const auto& [key, v] : value_.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      std::string list;
      for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      fail(key, "unknown field; expected one of " + list);
    }
}

// Both limits are allowed values. The place comes in ready-made, so checkedPair can add /0 or /1
// and point at the number that is wrong.
double RecipeNode::checkedNumber(const std::string& place, const json& v, double low, double high) const {
  if (!v.is_number()) throw RecipeError(place, "expected a number");
  const double d = v.get<double>();
  if (d < low || d > high) throw RecipeError(place, fmt::format("{} is out of range; expected {} to {}", d, low, high));
  return d;
}

double RecipeNode::number(const char* member, double fallback, double low, double high) const {
  if (!has(member)) return fallback;
  return checkedNumber(where(member), at(member), low, high);
}

double RecipeNode::requiredNumber(const char* member, double low, double high) const {
  if (!has(member)) fail(member, fmt::format("missing; expected a number from {} to {}", low, high));
  return checkedNumber(where(member), at(member), low, high);
}

glm::dvec2 RecipeNode::checkedPair(const char* member, double low, double high) const {
  const json& v = at(member);
  if (!v.is_array() || v.size() != 2) fail(member, "expected two numbers [x, y]");
  return {checkedNumber(where(member) + "/0", v[0], low, high), checkedNumber(where(member) + "/1", v[1], low, high)};
}

glm::dvec2 RecipeNode::pair(const char* member, glm::dvec2 fallback, double low, double high) const {
  return has(member) ? checkedPair(member, low, high) : fallback;
}

glm::dvec2 RecipeNode::requiredPair(const char* member, double low, double high) const {
  if (!has(member)) fail(member, "missing; expected two numbers [x, y]");
  return checkedPair(member, low, high);
}

bool RecipeNode::flag(const char* member, bool fallback) const {
  if (!has(member)) return fallback;
  if (!at(member).is_boolean()) fail(member, "expected true or false");
  return at(member).get<bool>();
}

Colour RecipeNode::requiredColour(const char* member) const {
  if (!has(member)) fail(member, "missing; expected a colour such as \"#FFC93C\"");
  Colour c;
  // The message dumps the value as JSON, so a number or a list given in place of a colour can be
  // shown too. fail() does not return, so c is handed back only once parsed.
  if (!at(member).is_string() || !parseColour(at(member).get<std::string>(), c))
    fail(member, fmt::format("{} is not a colour; expected \"#RRGGBB\" or \"#RRGGBBAA\"", at(member).dump()));
  return c;
}

}  // namespace icongen
