// The animation step of the frame, after the late update: clip players, then animators (with
// their events), then particles, each on the clock it is set to.
#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_emitter.h"
#include "engine/app/app.h"
#include "engine/app/facility.h"

namespace eng {
namespace {

class AnimSystem final : public System {
 public:
  explicit AnimSystem(World& world) : world_(world) {}
  void animate() override {
    ClipPlayer::animateAll(world_);
    Animator::animateAll(world_);
    ParticleEmitter::simulateAll(world_);
  }

 private:
  World& world_;
};

const FacilityRegistration registerAnim{"anim", 40, [](App& app) {
                                          app.addSystem(std::make_unique<AnimSystem>(app.world()));
                                        }};

}  // namespace
}  // namespace eng
