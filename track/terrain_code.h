#pragma once
// Terrain codes name chunk designs ("A00"); a list of them is kept as text, the codes joined with
// ";" and nothing around them ("A00;A03;A01"). The two records hold a scene's codes and the pooled
// instances built for them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/field_traits.h"
#include "engine/scene/object.h"

namespace eng {
class GameObject;
}

namespace terrain_code {
// The empty text is the empty list; every ";" separates two codes, so "A00;" holds "A00" and "".
std::vector<std::string> Split(std::string_view text);
std::string Join(const std::vector<std::string>& codes);
}  // namespace terrain_code

// One track scene: its codes in the order the generator walks them.
struct ListCodeTerrain {
  std::vector<std::string> listTerrain;
  ListCodeTerrain() = default;
  explicit ListCodeTerrain(std::vector<std::string> codes) : listTerrain(std::move(codes)) {}
};

// The instances of one scene, parallel to its codes; an entry is empty where no template had the code.
struct ListUseTerrain {
  std::vector<eng::Ref<eng::GameObject>> listTerrain;
  ListUseTerrain() = default;
  explicit ListUseTerrain(std::vector<eng::Ref<eng::GameObject>> instances) : listTerrain(std::move(instances)) {}
};

// Content writes a scene as {"listTerrain": ["A00", "A01"]}.
template <>
struct eng::FieldTraits<ListCodeTerrain> {
  static void load(ListCodeTerrain& out, const Json& j, LoadContext& ctx);
  static Json dump(const ListCodeTerrain& v);
  static void copy(ListCodeTerrain& to, const ListCodeTerrain& from, const CloneMap&) { to = from; }
};

// Built at run time; the dump shows each instance's path.
template <>
struct eng::FieldTraits<ListUseTerrain> {
  static void load(ListUseTerrain& out, const Json& j, LoadContext& ctx);
  static Json dump(const ListUseTerrain& v);
  static void copy(ListUseTerrain& to, const ListUseTerrain& from, const CloneMap& map);
};
