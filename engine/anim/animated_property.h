#pragma once
// Properties a component lets clips key, besides the transform and the shown flag that every
// object has: a widget's alpha, colour, fill, scale or anchored position, for instance. The
// component derives from AnimatedProperty as well as Behaviour and lists its properties; the
// clip player finds them by name once, when it binds a clip, and then only calls the setter.
//
//   class FadeGroup : public eng::Behaviour, public eng::AnimatedProperty {
//     std::span<const eng::AnimatedPropertyInfo> animatedProperties() const override {
//       static constexpr eng::AnimatedPropertyInfo list[] = {{"alpha", 1}, {"color", 4}};
//       return list;
//     }
//     void setAnimatedProperty(int index, const glm::vec4& v) override { ... }
//   };
#include <glm/glm.hpp>
#include <span>
#include <string_view>

namespace eng {

struct AnimatedPropertyInfo {
  std::string_view name;
  // How many numbers the property takes: 1 for a float, 2 to 4 for a vector (colours take 4).
  int width = 1;
};

class AnimatedProperty {
 public:
  virtual ~AnimatedProperty() = default;
  // The properties clips may key; a property is named to the setter by its index in this list.
  virtual std::span<const AnimatedPropertyInfo> animatedProperties() const = 0;
  // Only the first `width` numbers of `value` are meaningful.
  virtual void setAnimatedProperty(int index, const glm::vec4& value) = 0;
};

}  // namespace eng
