/*
 * Sets an animator trigger at random intervals through a timer that renews itself. start() books
 * the first call, and PlayAnimation() books the next one whether or not it set the trigger.
 */
#include "core/behaviours/call_ani_random.h"

#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/time/random.h"

ENG_REGISTER(CallAniRandom) {
  c.field("myAnimator", &CallAniRandom::myAnimator)
      .field("nameTrigger", &CallAniRandom::nameTrigger)
      .field("timeRandom", &CallAniRandom::timeRandom).atLeast(0).ascending()
      .method("PlayAnimation", &CallAniRandom::PlayAnimation);
}

void CallAniRandom::start() {
  if (!myAnimator) {
    eng::log::error("CallAniRandom on '{}': no myAnimator to play", eng::objectPath(&gameObject()));
    // Leaving before scheduleNext() means no timer runs for an object without an animator.
    return;
  }
  scheduleNext();
}

void CallAniRandom::PlayAnimation() {
  const eng::GameObject& self = gameObject();
  const bool parentShown = !self.parent() || self.parent()->activeInHierarchy();
  if (myAnimator && self.activeInHierarchy() && parentShown && Modules::containMainGame &&
      Modules::containMainGame->activeInHierarchy())
    myAnimator->setTrigger(nameTrigger);
  // Booked outside the condition: inside it, the first call made while hidden would end the chain.
  scheduleNext();
}

void CallAniRandom::scheduleNext() { invoke("PlayAnimation", eng::random().range(timeRandom.x, timeRandom.y)); }
