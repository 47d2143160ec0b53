#pragma once
// Fades a widget and everything under it together (alpha multiplies down the tree), and can let
// the pointer through the whole branch while it is faded out.
//
// Content fields: alpha (0..1), blocksPointer (false: nothing in the branch takes the pointer).
// Clips may key "alpha".
#include "engine/anim/animated_property.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"

namespace eng {

class AlphaGroup final : public Behaviour, public AnimatedProperty {
 public:
  static void describe(ClassBuilder<AlphaGroup>& c);

  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  bool blocksPointer() const { return blocksPointer_; }
  void setBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

  std::span<const AnimatedPropertyInfo> animatedProperties() const override;
  void setAnimatedProperty(int index, const glm::vec4& value) override;

 private:
  float alpha_ = 1.0f;
  bool blocksPointer_ = true;
};

}  // namespace eng
