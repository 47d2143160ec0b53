#pragma once
// The one argument a method called by name may take: from a named message, a widget binding,
// an animation event or a remote procedure.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

namespace eng {

using Value = std::variant<std::monostate, bool, int, float, std::string>;

// Converts a Value to the type a method expects; numbers convert among themselves, text parses.
template <class T>
T valueAs(const Value& value);

template <>
inline bool valueAs<bool>(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  if (auto* i = std::get_if<int>(&v)) return *i != 0;
  if (auto* f = std::get_if<float>(&v)) return *f != 0.0f;
  if (auto* s = std::get_if<std::string>(&v)) return *s == "true" || *s == "1";
  return false;
}

template <>
inline int valueAs<int>(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto* i = std::get_if<int>(&v)) return *i;
  if (auto* f = std::get_if<float>(&v)) {
    // A float beyond int has no int to cut to; it stops at the end of the range.
    if (std::isnan(*f)) return 0;
    return int(std::clamp(double(*f), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
  }
  if (auto* s = std::get_if<std::string>(&v)) {
    try {
      return std::stoi(*s);
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

template <>
inline float valueAs<float>(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0f : 0.0f;
  if (auto* i = std::get_if<int>(&v)) return float(*i);
  if (auto* f = std::get_if<float>(&v)) return *f;
  if (auto* s = std::get_if<std::string>(&v)) {
    try {
      return std::stof(*s);
    } catch (...) {
      return 0.0f;
    }
  }
  return 0.0f;
}

template <>
inline std::string valueAs<std::string>(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

}  // namespace eng
