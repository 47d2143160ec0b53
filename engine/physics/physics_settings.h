#pragma once
// The physics settings a scene authors: gravity as a factor of the standard 9.81 downwards, and
// the pairs of layers that never meet. They hold while the component is shown; without one,
// gravity is standard and every layer meets every other.
//
//   {"class": "PhysicsSettings", "gravityFactor": 2.0, "ignoreCollisions": [["Hero", "Decor"]]}
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

namespace eng {

struct LayerPair {
  int a = 0;
  int b = 0;
};

template <>
struct FieldTraits<LayerPair> {
  static void load(LayerPair& out, const Json& j, LoadContext& ctx);
  static Json dump(const LayerPair& v);
  static void copy(LayerPair& to, const LayerPair& from, const CloneMap&) { to = from; }
};

class PhysicsSettings : public Behaviour {
 public:
  float gravityFactor = 1.0f;
  std::vector<LayerPair> ignoreCollisions;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
