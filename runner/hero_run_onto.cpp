// Running up onto ramps and roofs. The track carries a ramp under the hero faster than a contact
// pushes a body out of what moves into it, so before each physics step a hero on the ground with a
// ramp or roof (an obstacle made for running onto) just under its hips is set on that surface.
#include <algorithm>

#include "core/hub/modules.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "runner/barrier_information.h"
#include "runner/hero_controller.h"

namespace {
// How far above its feet the hero looks for the surface it is running onto: more than a ramp
// rises between two physics steps at the track's top speed, less than the hero is tall.
constexpr float stepReach = 1.5f;
}  // namespace

void HeroController::RunOntoSurface() {
  const glm::vec3 feet = Position();
  eng::RaycastHit hit;
  if (!eng::Physics::raycast(feet + glm::vec3(0.0f, stepReach, 0.0f), {0.0f, -1.0f, 0.0f}, hit, stepReach,
                             eng::layers::maskOf({"Obstacle"})))
    return;
  if (hit.point.y <= feet.y) return;
  const eng::GameObject* surface = hit.gameObject();
  const BarrierInformation* barrier = surface ? surface->getComponent<BarrierInformation>() : nullptr;
  if (!barrier || barrier->typeBarrier != TypeBarrier::neverFall) return;
  SetPosition({feet.x, hit.point.y, feet.z});
  // Carried up, it no longer sinks.
  if (eng::RigidBody* body = Body()) {
    const glm::vec3 v = body->velocity();
    body->setVelocity({v.x, std::max(v.y, 0.0f), v.z});
  }
}
