/*
 * Keeps what clip events and keyed properties did to an object in plain fields that tests read
 * back, and registers both behaviours with the methods events call.
 */
#include "tests/engine/anim/anim_probes.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace animtest {

void EventLog::Ping(int value) {
  pings.push_back(value);
  pingTimes.push_back(eng::Time::unscaledTime());
}

void EventLog::Hide() { gameObject().setActive(false); }

void EventLog::Count() {
  // Lowered before it is stored: from 3 the list gets 2, 1, 0, and the third call destroys the
  // object.
  counted.push_back(--countFrom);
  if (countFrom <= 0) gameObject().world().destroy(&gameObject());
}

std::span<const eng::AnimatedPropertyInfo> FadeProbe::animatedProperties() const {
  // Static because the returned span points into it; an entry's position is the index
  // setAnimatedProperty expects.
  static constexpr eng::AnimatedPropertyInfo list[] = {{"alpha", 1}, {"tint", 4}};
  return list;
}

void FadeProbe::setAnimatedProperty(int index, const glm::vec4& value) {
  ++writes;
  if (index == 0) alpha = value.x;
  if (index == 1) tint = value;
}

ENG_REGISTER(EventLog) {
  c.field("countFrom", &EventLog::countFrom)
      .method("Ping", &EventLog::Ping)
      .method("Hide", &EventLog::Hide)
      .method("Count", &EventLog::Count);
}
ENG_REGISTER(FadeProbe) {}

}  // namespace animtest
