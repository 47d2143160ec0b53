#pragma once
// Physics queries and settings of the current world. Queries see every collider where its
// transform puts it now, also when it was moved this frame. A zero or negative distance or radius
// finds nothing.
#include <glm/glm.hpp>
#include <limits>
#include <vector>

namespace eng {

class Collider;
class GameObject;

inline constexpr unsigned allLayers = ~0u;

enum class QueryTriggers { ignore, collide };

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.0f};
  float distance = 0.0f;
  GameObject* gameObject() const;
};

namespace Physics {

inline constexpr float standardGravity = 9.81f;

// The first collider a ray enters within maxDistance. A ray never hits the collider it starts
// inside, so a ray from within a body finds what is around it, and one restarted just inside a
// surface finds the next surface beyond. Triggers are passed through unless asked for.
bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity(), unsigned layerMask = allLayers,
             QueryTriggers triggers = QueryTriggers::ignore);

// Every collider whose box touches the sphere, triggers included unless told otherwise, in a
// fixed order. Fills `results` (cleared first) and returns how many.
int overlapSphere(const glm::vec3& centre, float radius, std::vector<Collider*>& results,
                  unsigned layerMask = allLayers, QueryTriggers triggers = QueryTriggers::collide);

glm::vec3 gravity();
void setGravity(const glm::vec3& gravity);

// The collision matrix: whether colliders on two layers meet (contacts, triggers and pushing).
bool layersCollide(int a, int b);
void setLayerCollision(int a, int b, bool collide);

}  // namespace Physics
}  // namespace eng
