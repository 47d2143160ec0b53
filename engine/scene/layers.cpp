/*
 * Keeps one shared table of layer names, where a name's index is its layer number and its bit in a
 * mask.
 */
#include "engine/scene/layers.h"

namespace eng::layers {
namespace {
std::vector<std::string>& table() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

void setNames(std::vector<std::string> names) {
  // "Default" is put in front when missing, so {"Water"} makes Water layer 1. The cut to 32
  // follows, keeping each number within the 32 bits maskOf() shifts into.
  if (names.empty() || names[0] != "Default") names.insert(names.begin(), "Default");
  if (names.size() > 32) names.resize(32);
  table() = std::move(names);
}

int byName(std::string_view name) {
  const auto& t = table();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == name) return int(i);
  return -1;
}

const std::string& name(int layer) {
  // The result is a reference, so the empty answer needs static storage.
  static const std::string none;
  const auto& t = table();
  return layer >= 0 && std::size_t(layer) < t.size() ? t[std::size_t(layer)] : none;
}

unsigned maskOf(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (auto n : names)
    if (int l = byName(n); l >= 0) mask |= 1u << unsigned(l);
  return mask;
}

}  // namespace eng::layers
