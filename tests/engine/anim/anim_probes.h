#pragma once
// Behaviours the animation tests put on animated objects: one that records the events it is
// sent, and one that exposes properties for clips to key, as an interface widget would.
#include <string>
#include <vector>

#include "engine/anim/animated_property.h"
#include "engine/scene/behaviour.h"

namespace animtest {

class EventLog : public eng::Behaviour {
 public:
  std::vector<int> pings;
  std::vector<double> pingTimes;  // unscaled time of the frame each came in
  void Ping(int value);
  // Hides its own object, as a dialog's close event does.
  void Hide();
  // Counts down and destroys its own object at 0, as the pause countdown's number does. The
  // counts go to a list that outlives the object.
  int countFrom = 3;
  static inline std::vector<int> counted;
  void Count();
};

class FadeProbe : public eng::Behaviour, public eng::AnimatedProperty {
 public:
  float alpha = -1.0f;
  glm::vec4 tint{-1.0f};
  int writes = 0;
  std::span<const eng::AnimatedPropertyInfo> animatedProperties() const override;
  void setAnimatedProperty(int index, const glm::vec4& value) override;
};

}  // namespace animtest
