// Fast falls. Late in a run a roll in mid-air drives the hero down more than a metre in one physics
// step: the step ends with the body deep in the deck it falls onto, the contact pushes it out of the
// far side, and it drops out of the world. So before each step the fall is cut short where it
// would pass the first solid surface under the hero's collision body.
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "runner/hero_controller.h"

namespace {

// The cut step ends this far into the surface, so the hero lands in that step as from a slow fall.
constexpr float landingDepth = 0.02f;
// The rays start from the body's middle and from near its corners, drawn in a little from its sides.
constexpr float cornerReach = 0.45f;

// The layers a collider on this layer stands on: every layer it meets except its own, which holds
// the hero's own parts.
unsigned SolidUnder(int layer) {
  unsigned mask = 0;
  for (int other = 0; other < 32; ++other)
    if (other != layer && eng::Physics::layersCollide(layer, other)) mask |= 1u << unsigned(other);
  return mask;
}

}  // namespace

void HeroController::CapFallStep() {
  eng::RigidBody* body = Body();
  const eng::Collider* collider = myCollider ? myCollider->getComponent<eng::Collider>() : nullptr;
  if (!body || body->isKinematic || !collider || !collider->isActiveAndEnabled()) return;
  const float dt = eng::Time::fixedDeltaTime();
  const float gravity = body->useGravity ? eng::Physics::gravity().y : 0.0f;
  glm::vec3 velocity = body->velocity();
  // The step adds gravity, then moves.
  const float drop = -(velocity.y + gravity * dt) * dt;
  if (drop <= landingDepth) return;

  const eng::Bounds box = collider->bounds();
  const glm::vec3 middle = box.centre();
  const glm::vec3 half = box.size() * cornerReach;
  const float bottom = box.min.y;
  const float reach = middle.y - bottom + drop;
  const unsigned solid = SolidUnder(myCollider->layer());
  // The highest surface below the body's bottom that the step would pass.
  float surface = bottom - drop + landingDepth;
  bool passes = false;
  for (const glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(-1.0f, -1.0f), glm::vec2(-1.0f, 1.0f),
                                 glm::vec2(1.0f, -1.0f), glm::vec2(1.0f, 1.0f)}) {
    const glm::vec3 from{middle.x + corner.x * half.x, middle.y, middle.z + corner.y * half.z};
    eng::RaycastHit hit;
    if (!eng::Physics::raycast(from, {0.0f, -1.0f, 0.0f}, hit, reach, solid)) continue;
    // Something already inside the body is the contacts' business, not the fall's.
    if (hit.point.y > bottom || hit.point.y <= surface) continue;
    surface = hit.point.y;
    passes = true;
  }
  if (!passes) return;
  velocity.y = (surface - landingDepth - bottom) / dt - gravity * dt;
  body->setVelocity(velocity);
}
