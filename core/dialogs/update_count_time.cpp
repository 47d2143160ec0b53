/*
 * Drives one number label down to zero, then releases the frozen clock. start writes the authored
 * number unchanged, while each UpdateValueCount lowers it before showing it, so a timeBegin of 3
 * shows 2, 1 and 0 on three calls and ends on the third.
 */
#include "core/dialogs/update_count_time.h"

#include <string>

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

ENG_REGISTER(UpdateCountTime) {
  c.field("parentMe", &UpdateCountTime::parentMe)
      .field("timeBegin", &UpdateCountTime::timeBegin).atLeast(0)
      .field("myText", &UpdateCountTime::myText);
  c.method("UpdateValueCount", &UpdateCountTime::UpdateValueCount);
}

void UpdateCountTime::start() { Show(); }

void UpdateCountTime::Show() {
  if (myText) myText->setText(std::to_string(timeBegin));
}

void UpdateCountTime::UpdateValueCount() {
  timeBegin -= 1;
  Show();
  if (timeBegin > 0) return;
  eng::Time::setTimeScale(1.0f);
  if (parentMe) parentMe->setActive(false);
  // Comes last, since it gives up the object this behaviour belongs to.
  gameObject().world().destroy(&gameObject());
}
