/*
 * Turns the hub's fields into JSON and sets a single one from a script's text. Both walk the
 * VELLORAN_MODULES_VALUES list, so a field added there is dumped and found by name too, while
 * listMissions and listChallenge, declared outside it, are not. For a set, the field's type picks
 * the fromText overload. A set changes the value in memory and saves nothing.
 */
#include <charconv>
#include <cmath>
#include <limits>

#include "core/hub/modules.h"
#include "core/profile/profile_text.h"

namespace {

template <class T>
eng::Json dumpValue(const T& v) {
  return eng::FieldTraits<T>::dump(v);
}

// The whole text must be one finite number: "12abc" stops after two characters and is refused, as
// is "inf". stod throws on an empty text or a number out of range, and the catch turns that into
// false.
bool parseNumber(std::string_view text, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(std::string(text), &used);
    return used == text.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// Script values: numbers and words as written; lists as "a;b;c"; vectors as "x;y[;z;w]". A
// number the field cannot hold is refused, never cut to fit.
bool fromText(int& out, std::string_view t) {
  double v;
  // A double holds each int exactly, so the range can be checked before the cast, which would be
  // undefined beyond it. "1e3" gives 1000; "2.5" is refused.
  if (!parseNumber(t, v) || v != std::trunc(v) || v < std::numeric_limits<int>::min() ||
      v > std::numeric_limits<int>::max())
    return false;
  out = int(v);
  return true;
}
bool fromText(float& out, std::string_view t) {
  double v;
  // Checked before narrowing: 1e39 is a fine double but too large for a float.
  if (!parseNumber(t, v) || std::abs(v) > std::numeric_limits<float>::max()) return false;
  out = float(v);
  return true;
}
bool fromText(bool& out, std::string_view t) {
  if (t != "true" && t != "false") return false;
  out = t == "true";
  return true;
}
bool fromText(std::string& out, std::string_view t) {
  out = std::string(t);
  return true;
}
bool fromText(StatusGame& out, std::string_view t) {
  const auto& names = eng::EnumNames<StatusGame>::names;
  // The index becomes the enum value, so the names must stand in the enumerators' order, counted
  // from 0.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == t) {
      out = StatusGame(i);
      return true;
    }
  return false;
}
bool fromText(std::vector<std::string>& out, std::string_view t) {
  // Handled apart so that an empty value gives a list with no entries.
  out = t.empty() ? std::vector<std::string>{} : profile_text::split(t);
  return true;
}
bool fromText(std::vector<float>& out, std::string_view t) {
  out.clear();
  if (t.empty()) return true;
  for (const auto& piece : profile_text::split(t)) {
    float f;
    if (!fromText(f, piece)) return false;
    out.push_back(f);
  }
  return true;
}
template <int N>
bool fromText(glm::vec<N, float>& out, std::string_view t) {
  const auto pieces = profile_text::split(t);
  // "5;10" fits a Vec2; "5" and "5;10;1" do not.
  if (pieces.size() != std::size_t(N)) return false;
  for (int i = 0; i < N; ++i)
    if (!fromText(out[i], pieces[std::size_t(i)])) return false;
  return true;
}
// Scene references and sounds are set by the scene, not by scripts.
template <class T>
bool fromText(T&, std::string_view) {
  return false;
}

// What a field takes, for the message when a script's value does not fit.
std::string takes(const int&) {
  return "; it takes a whole number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
         std::to_string(std::numeric_limits<int>::max());
}
std::string takes(const float&) { return "; it takes a number within the range of a float"; }
template <class T>
std::string takes(const T&) {
  return {};
}

}  // namespace

eng::Json Modules::Dump() {
  eng::Json out = eng::Json::object();
#define VELLORAN_DUMP_FIELD(type, name, init) out[#name] = dumpValue(name);
  VELLORAN_MODULES_VALUES(VELLORAN_DUMP_FIELD)
#undef VELLORAN_DUMP_FIELD
  return out;
}

// Compares field with each name in turn and returns at the match, whether the value fits or not,
// so the last message is reached only by an unknown name. totalCoin given "12.5" fails with
// "Modules.totalCoin cannot take "12.5"" and the range of an int after it.
bool Modules::SetFromText(std::string_view field, std::string_view value, std::string& error) {
#define VELLORAN_SET_FIELD(type, name, init)                                              \
  if (field == #name) {                                                                   \
    if (fromText(name, value)) return true;                                               \
    error = "Modules." #name " cannot take \"" + std::string(value) + "\"" + takes(name); \
    return false;                                                                         \
  }
  VELLORAN_MODULES_VALUES(VELLORAN_SET_FIELD)
#undef VELLORAN_SET_FIELD
  error = "Modules has no field " + std::string(field);
  return false;
}
