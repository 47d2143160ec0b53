#pragma once
// The states the prefs crash test commits and checks (shared by the test and its helper).
#include <string>

#include <fmt/format.h>

#include "engine/prefs/prefs.h"

namespace commitLoopState {

inline std::string intKey(int k) { return fmt::format("i{:03}", k); }
inline std::string floatKey(int k) { return fmt::format("f{:03}", k); }
inline std::string stringKey(int k) { return fmt::format("s{:03}", k); }
// Long enough that a commit takes a while, so kills often land inside one.
inline std::string text(int n, int k) { return fmt::format("state {} of key {} with some padding text", n, k); }

inline void write(eng::Prefs& prefs, int n, int keys) {
  for (int k = 0; k < keys; ++k) {
    prefs.setInt(intKey(k), n);
    prefs.setFloat(floatKey(k), float(n) + 0.5f);
    prefs.setString(stringKey(k), text(n, k));
  }
  prefs.setInt("counter", n);
}

// Empty when `prefs` holds one whole state; otherwise what is wrong.
inline std::string check(const eng::Prefs& prefs, int keys) {
  if (!prefs.hasKey("counter")) return "no counter";
  const int n = prefs.getInt("counter", -1);
  if (prefs.size() != std::size_t(3 * keys + 1)) return fmt::format("{} keys, expected {}", prefs.size(), 3 * keys + 1);
  for (int k = 0; k < keys; ++k) {
    if (prefs.getInt(intKey(k), -1) != n) return fmt::format("{} is not {}", intKey(k), n);
    if (prefs.getFloat(floatKey(k), -1.0f) != float(n) + 0.5f) return fmt::format("{} is not {}.5", floatKey(k), n);
    if (prefs.getString(stringKey(k)) != text(n, k)) return fmt::format("{} is not the text of {}", stringKey(k), n);
  }
  return {};
}

}  // namespace commitLoopState
