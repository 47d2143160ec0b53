/*
 * Reads the cover panel's state from its activity and its animator, and drives it by trigger,
 * keeping no state of its own.
 */
#include "runner/bonus_cover.h"

#include "core/hub/modules.h"
#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"

namespace bonus_cover {

State Now() {
  const eng::GameObject* cover = Modules::panelBGEffectBonus.get();
  if (!cover || !cover->activeInHierarchy()) return State::hidden;
  const auto* animator = cover->getComponent<eng::Animator>();
  // A panel without an animator reads as moving for as long as it is active.
  return animator && animator->isInState(kCoveredState) ? State::covered : State::moving;
}

void Set(const char* trigger) {
  eng::GameObject* cover = Modules::panelBGEffectBonus.get();
  if (!cover) return;
  cover->setActive(true);
  if (auto* animator = cover->getComponent<eng::Animator>()) animator->setTrigger(trigger);
}

}  // namespace bonus_cover
