/*
 * Walks the current world's object tree for armed obstacles, reports them as JSON, and switches
 * the physics collision between the hero and obstacle layers. Nothing is cached here: the count
 * and the nearest obstacle are gathered afresh for each dump, and the pass-through flag is read
 * back from the physics layers that the operation writes.
 */
#include "runner/barrier_dump.h"

#include <cmath>
#include <functional>
#include <limits>

#include "core/hub/modules.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/barrier_controller.h"

namespace {

// Depth first, parent before children. An inactive object cuts off its whole branch, while an
// armed one is still searched below.
void forEachArmed(const eng::GameObject& object, const std::function<void(const BarrierController&)>& visit) {
  if (!object.activeSelf()) return;
  if (const auto* barrier = object.getComponent<BarrierController>(); barrier && barrier->startNow) visit(*barrier);
  for (int i = 0; i < object.childCount(); ++i) forEachArmed(*object.child(i), visit);
}

bool heroMeetsObstacles() {
  return eng::Physics::layersCollide(eng::layers::byName("Hero"), eng::layers::byName("Obstacle"));
}

}  // namespace

eng::Json DumpObstacles() {
  int armed = 0;
  const BarrierController* nearest = nullptr;
  float nearestEnd = std::numeric_limits<float>::max();
  if (eng::World::hasCurrent()) {
    const eng::World& world = eng::World::current();
    for (int i = 0; i < world.rootCount(); ++i)
      forEachArmed(*world.root(i), [&](const BarrierController& barrier) {
        ++armed;
        // With a near end of -3, a length of 10 ends at 7 and still counts; a length of 2 ends at
        // -1 and is passed.
        const float near = barrier.NearEnd();
        // Still ahead while its far end has not passed the hero.
        if (near + barrier.lengthBarrier > 0.0f && near < nearestEnd) {
          nearest = &barrier;
          nearestEnd = near;
        }
      });
  }
  eng::Json ahead = nullptr;
  // The lane is x in steps of 5, rounded: x = -4.8 gives -0.96, so lane -1.
  if (nearest)
    ahead = eng::Json{{"name", nearest->gameObject().name()},
                      {"lane", int(std::lround(nearest->transform().position().x / 5.0f))},
                      {"near", nearestEnd}};
  return eng::Json{{"armed", armed}, {"ahead", ahead}, {"passThrough", !heroMeetsObstacles()}};
}

bool CallObstacles(std::string_view operation, std::string_view argument, std::string& error) {
  if (operation != "passThrough") {
    error = "obstacles has no operation " + std::string(operation) + "; it has passThrough";
    return false;
  }
  if (argument != "" && argument != "true" && argument != "false") {
    error = "obstacles.passThrough takes true or false, not " + std::string(argument);
    return false;
  }
  // An empty argument counts as true.
  SetHeroPassesThroughObstacles(argument != "false");
  return true;
}

void SetHeroPassesThroughObstacles(bool passThrough) {
  eng::Physics::setLayerCollision(eng::layers::byName("Hero"), eng::layers::byName("Obstacle"), !passThrough);
}
