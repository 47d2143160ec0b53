// Puts physics into every game: the Bullet world steps right after the behaviours' fixed step,
// and its contact and trigger calls follow on the game thread.
#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/physics/physics_world.h"

namespace eng {
namespace {

class PhysicsSystem final : public System {
 public:
  explicit PhysicsSystem(World& world) : physics_(world) {}
  // The frame's first call: bodies shown between steps move on even when no step comes.
  void dispatchInput() override { physics_.beginFrame(); }
  void fixedStep() override { physics_.step(); }
  // Exits of colliders hidden or destroyed since the last step, while both sides still exist.
  void endFrame() override { physics_.deliverPending(); }

 private:
  PhysicsWorld physics_;
};

const FacilityRegistration registerPhysics{"physics", 20, [](App& app) {
  app.addSystem(std::make_unique<PhysicsSystem>(app.world()));
}};

}  // namespace
}  // namespace eng
