/*
 * A press arms the switch and a release inside it flips the state; taps and setOn both go through
 * setOnWithoutNotify, so the checkmark follows.
 */
#include "engine/ui/toggle.h"

namespace eng {

ENG_REGISTER(Toggle) { Toggle::describe(c); }

void Toggle::describe(ClassBuilder<Toggle>& c) {
  c.field("isOn", &Toggle::isOn_)
      .field("interactable", &Toggle::interactable_)
      .field("checkmark", &Toggle::checkmark_)
      .field("onValueChanged", &Toggle::onValueChanged_);
}

void Toggle::awake() { showState(); }

void Toggle::showState() {
  if (GameObject* mark = checkmark_.get()) mark->setActive(isOn_);
}

void Toggle::setOnWithoutNotify(bool on) {
  isOn_ = on;
  showState();
}

void Toggle::setOn(bool on) {
  // Setting the state it already has stops here, so the binding is not called again.
  if (on == isOn_) return;
  setOnWithoutNotify(on);
  // The state is stored first, so a bound method that reads isOn() sees the new value.
  onValueChanged_.call(gameObject(), isOn_);
}

void Toggle::pointerDown(const PointerEvent&) { pressed_ = interactable_; }

void Toggle::pointerUp(const PointerEvent& e) {
  if (!pressed_) return;
  pressed_ = false;
  if (e.inside && interactable_ && isActiveAndEnabled()) setOn(!isOn_);
}

}  // namespace eng
