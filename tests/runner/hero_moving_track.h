#pragma once
// Stand-ins for the track in the hero's tests: an object with a `MovingTrack` comes towards the
// hero at the track's speed while a run goes on (a stumble holds it as it holds the track), and
// JSON helpers write the obstacles the tests put on it.
#include <string>

#include "engine/scene/behaviour.h"

class MovingTrack : public eng::Behaviour {
 public:
  // World units a second at game speed 1: the main scene's track speed.
  float speed = 40.0f;
  void lateUpdate() override;
};

namespace hero_testing {

// `, {...}`: an obstacle box on the moving track, with `barrier` the fields of its
// BarrierInformation (empty: plain scenery without one). Positions and sizes are JSON arrays.
std::string trackBox(const std::string& name, const std::string& position, const std::string& scale,
                     const std::string& barrier, const std::string& extra = "");

}  // namespace hero_testing
