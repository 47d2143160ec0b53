/*
 * Drives the panel through animator triggers: with startOpen set, starting fires TriOpen and asks
 * the world to destroy the object with timeRun as the delay; otherwise the panel stays until
 * CallClose fires TriClose.
 */
#include "core/behaviours/run_effect_panel.h"

#include "engine/anim/animator.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

ENG_REGISTER(RunEffectPanel) {
  c.field("startOpen", &RunEffectPanel::startOpen)
      .field("timeRun", &RunEffectPanel::timeRun)
      .method("CallClose", &RunEffectPanel::CallClose);
}

void RunEffectPanel::start() {
  if (!startOpen) return;
  setTrigger("TriOpen");
  gameObject().world().destroy(&gameObject(), timeRun);
}

void RunEffectPanel::CallClose() { setTrigger("TriClose"); }

void RunEffectPanel::setTrigger(const char* trigger) {
  if (auto* animator = gameObject().getComponent<eng::Animator>()) animator->setTrigger(trigger);
}
