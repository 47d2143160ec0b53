/*
 * Holds a branch's fade factor and pointer switch, and offers the fade to content and animation.
 */
#include "engine/ui/alpha_group.h"

#include <algorithm>

namespace eng {

ENG_REGISTER(AlphaGroup) { AlphaGroup::describe(c); }

void AlphaGroup::describe(ClassBuilder<AlphaGroup>& c) {
  c.field("alpha", &AlphaGroup::alpha_).field("blocksPointer", &AlphaGroup::blocksPointer_);
}

std::span<const AnimatedPropertyInfo> AlphaGroup::animatedProperties() const {
  static constexpr AnimatedPropertyInfo list[] = {{"alpha", 1}};
  return list;
}

void AlphaGroup::setAnimatedProperty(int index, const glm::vec4& value) {
  // Index 0 is the one entry of the list above; others are ignored. Going through setAlpha clamps
  // keyed values, so 1.2 becomes 1.
  if (index == 0) setAlpha(value.x);
}

void AlphaGroup::setAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace eng
