#pragma once
// Reading the members of a small JSON description (a mesh part, a material) with messages that
// name the member's path, and refusing members it does not know.
#include <glm/glm.hpp>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/asset_error.h"
#include "engine/scene/field_traits.h"

namespace eng {

class JsonFields {
 public:
  // `what` names the thing in the message for an unknown member ("a mesh part").
  JsonFields(const Json& object, std::string path, std::string_view what, std::initializer_list<std::string_view> known);

  bool has(std::string_view key) const { return object_.contains(key); }
  const Json& at(std::string_view key) const { return object_[std::string(key)]; }
  std::string pathOf(std::string_view key) const { return path_ + "/" + std::string(key); }

  // Each number within ±limit.
  glm::vec3 vec3(std::string_view key, glm::vec3 fallback, float limit = std::numeric_limits<float>::max()) const;
  // "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
  glm::vec4 color(std::string_view key, glm::vec4 fallback) const;
  int wholeNumber(std::string_view key, int fallback, int min, int max) const;
  bool flag(std::string_view key, bool fallback) const;
  std::string text(std::string_view key, std::string fallback) const;
  // One of the names; the index of the one given.
  int choice(std::string_view key, std::initializer_list<std::string_view> names, int fallback) const;

  [[noreturn]] void fail(std::string_view key, const std::string& problem) const;

 private:
  const Json& object_;
  std::string path_;
};

// Parses a colour written as in content, or nothing when it is not one.
bool parseColor(const Json& j, glm::vec4& out);

}  // namespace eng
