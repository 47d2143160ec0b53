#pragma once
// One JSON object of the recipe file and where it sits, so every complaint names the icon and the
// field: `icon "icons/coin", shapes/2/color: missing ...`.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "tools/icons/recipe.h"

namespace icongen {

class RecipeNode {
 public:
  // `owner` says whose field it is (`icon "icons/coin", `, or empty at the top of the file);
  // `path` is the way from there to this object (`shapes/2`).
  RecipeNode(const nlohmann::json& value, std::string owner, std::string path);

  RecipeNode child(const char* member) const;
  RecipeNode element(const char* member, std::size_t index) const;
  std::string where(std::string_view member) const;
  [[noreturn]] void fail(std::string_view member, const std::string& problem) const;

  void onlyMembers(const std::vector<std::string_view>& allowed) const;
  bool has(const char* member) const { return value_.contains(member); }
  const nlohmann::json& at(const char* member) const { return value_.at(member); }

  double number(const char* member, double fallback, double low, double high) const;
  double requiredNumber(const char* member, double low, double high) const;
  glm::dvec2 pair(const char* member, glm::dvec2 fallback, double low, double high) const;
  glm::dvec2 requiredPair(const char* member, double low, double high) const;
  bool flag(const char* member, bool fallback) const;
  Colour requiredColour(const char* member) const;

 private:
  std::string pathTo(std::string_view member) const;
  double checkedNumber(const std::string& where, const nlohmann::json& v, double low, double high) const;
  glm::dvec2 checkedPair(const char* member, double low, double high) const;

  const nlohmann::json& value_;
  std::string owner_;
  std::string path_;
};

}  // namespace icongen
