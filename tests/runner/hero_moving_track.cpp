/*
 * Brings obstacles to the hero: trackBox writes a box's JSON with a MovingTrack on it, which then
 * slides the box towards negative z in every frame of play.
 */
#include "tests/runner/hero_moving_track.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/transform.h"
#include "engine/time/clock.h"

void MovingTrack::lateUpdate() {
  if (Modules::statusGame != StatusGame::play) return;
  // Scaling by frame time keeps the pace independent of the frame rate.
  const float d = speed * Modules::speedGame * Modules::speedAddMoreUse * eng::Time::deltaTime();
  transform().setPosition(transform().position() - glm::vec3(0.0f, 0.0f, d));
}

namespace hero_testing {

std::string trackBox(const std::string& name, const std::string& position, const std::string& scale,
                     const std::string& barrier, const std::string& extra) {
  std::string components = R"({"class": "Collider"}, {"class": "MovingTrack"})";
  // Empty text leaves the obstacle data out altogether, while "{}" adds the component with no
  // fields set.
  if (!barrier.empty())
    components += R"(, {"class": "BarrierInformation")" + (barrier == "{}" ? "" : ", " + barrier) + "}";
  return R"(, {"name": ")" + name + R"(", "layer": "Obstacle", "position": )" + position + R"(, "scale": )" + scale +
         extra + R"(, "components": [)" + components + "]}";
}

}  // namespace hero_testing

ENG_REGISTER(MovingTrack) { c.field("speed", &MovingTrack::speed); }
