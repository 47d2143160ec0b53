/*
 * Casts a ray down from pointRaycast on each update and keeps a single clone of fakeShadow just
 * above the hit point. The clone is made on the first hit, then moved, hidden or shown again
 * rather than rebuilt. RemoveShadow destroys it and clears the handle, after which the next hit
 * makes a new one.
 */
#include "core/behaviours/shadow_fixed.h"

#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

ENG_REGISTER(ShadowFixed) {
  c.field("fakeShadow", &ShadowFixed::fakeShadow)
      .field("pointRaycast", &ShadowFixed::pointRaycast)
      .field("colliderAllow", &ShadowFixed::colliderAllow)
      .field("shadowShow", &ShadowFixed::shadowShow)
      .method("RemoveShadow", &ShadowFixed::RemoveShadow)
      .method("SetActiveShadow", &ShadowFixed::SetActiveShadow);
}

namespace {

bool shown(const Modules::ObjectRef& object) { return object && object->activeInHierarchy(); }

}  // namespace

void ShadowFixed::start() {
  // Missing setup is logged once here, and update then returns early instead of failing on each
  // frame.
  usable_ = pointRaycast && fakeShadow;
  const std::string path = eng::objectPath(&gameObject());
  if (!pointRaycast) eng::log::error("ShadowFixed on '{}': no pointRaycast to cast the ray from", path);
  if (!fakeShadow) eng::log::error("ShadowFixed on '{}': no fakeShadow template", path);
}

void ShadowFixed::update() {
  if (!usable_) return;
  const bool onHighScore = shown(Modules::containHighScore);
  // With neither page showing there is no parent for a clone, so nothing is cast and the shadow is
  // left as it was.
  if (!onHighScore && !shown(Modules::containMainGame)) return;
  if (Modules::statusGame == StatusGame::bonusEffect) {
    SetActiveShadow(false);
    return;
  }

  // Cleared before the cast, so a miss leaves lyingOn null instead of naming the previous ground.
  hit = {};
  lyingOn_ = nullptr;
  const glm::vec3 from = pointRaycast->transform().position();
  if (!eng::Physics::raycast(from, {0.0f, -1.0f, 0.0f}, hit, rayLength, colliderAllow.bits)) {
    SetActiveShadow(false);
    return;
  }
  lyingOn_ = hit.gameObject();
  if (!shadowShow) {
    // The high score page wins if both pages are showing. The parent is picked only when the clone
    // is made.
    eng::GameObject* parent = onHighScore ? Modules::containHighScore.get() : Modules::containMainGame.get();
    eng::GameObject* clone = gameObject().world().instantiate(fakeShadow, hit.point, glm::quat(1, 0, 0, 0));
    clone->setParent(parent, true);
    shadowShow = clone;
  } else if (!shadowShow->activeSelf()) {
    shadowShow->setActive(true);
  }
  // The lift keeps the shadow off the surface it lies on: a hit at height 2 puts it at 2.1.
  shadowShow->transform().setPosition(hit.point + glm::vec3(0.0f, lift, 0.0f));
}

// The clone does not live under the hero, so it must not outlive it.
void ShadowFixed::onDestroy() { RemoveShadow(); }

void ShadowFixed::RemoveShadow() {
  if (shadowShow) gameObject().world().destroy(shadowShow.get());
  shadowShow = nullptr;
}

void ShadowFixed::SetActiveShadow(bool value) {
  if (shadowShow) shadowShow->setActive(value);
}
