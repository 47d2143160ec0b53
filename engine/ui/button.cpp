/*
 * Follows a press from pointerDown through pointerDrag to pointerUp or pointerCancel, and clicks
 * only when the release is inside and the button is still interactable and active. Changes of
 * state end in showState, which picks the tint. pressButtonBoundTo reaches the same click without
 * pointer events, by searching the current world.
 */
#include "engine/ui/button.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace eng {

ENG_REGISTER(Button) { Button::describe(c); }

void Button::describe(ClassBuilder<Button>& c) {
  c.field("interactable", &Button::interactable_)
      .field("normalColor", &Button::normalColor_)
      .field("pressedColor", &Button::pressedColor_)
      .field("disabledColor", &Button::disabledColor_)
      .field("targetGraphic", &Button::targetGraphic_)
      .field("onClick", &Button::onClick_);
}

void Button::awake() {
  // A graphic set in content wins over the one found on the object.
  if (!targetGraphic_) targetGraphic_ = gameObject().getComponent<Graphic>();
  showState();
}

void Button::onDisable() {
  // Forgetting the press makes a later pointerUp return early instead of clicking.
  pressed_ = false;
  showState();
}

void Button::setInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  // The press does not come back if the button is made interactable again before the release.
  if (!interactable_) pressed_ = false;
  showState();
}

void Button::setOnClick(GameObject* target, std::string method, Value argument) {
  onClick_ = {target, std::move(method), std::move(argument)};
}

void Button::showState() {
  Graphic* g = targetGraphic_.get();
  if (!g) return;
  // Disabled comes first; the pressed colour needs the pointer inside, so dragging off shows the
  // normal colour and dragging back restores the pressed one.
  g->setTint(!interactable_ ? disabledColor_ : pressed_ && pointerInside_ ? pressedColor_ : normalColor_);
}

void Button::click() {
  log::debug("button '{}' pressed: {}", objectPath(&gameObject()),
             onClick_.bound() ? onClick_.describe() : "nothing bound");
  // Does not check interactable itself: pointerUp and firstBoundTo do so before calling.
  onClick_.call(gameObject());
}

void Button::pointerDown(const PointerEvent& e) {
  if (!interactable_) return;
  pressed_ = true;
  pointerInside_ = e.inside;
  showState();
}

void Button::pointerDrag(const PointerEvent& e) {
  if (!pressed_) return;
  pointerInside_ = e.inside;
  showState();
}

void Button::pointerUp(const PointerEvent& e) {
  if (!pressed_) return;
  // Cleared before the click, so the bound method finds the button already released.
  pressed_ = false;
  showState();
  // The state may have changed during the press (a dialog closing the button's page, say).
  if (e.inside && interactable_ && isActiveAndEnabled()) click();
}

void Button::pointerCancel() {
  pressed_ = false;
  showState();
}

namespace {

// Searches depth first, an object's own components before its children. A dead or inactive object
// rules out its whole branch.
Button* firstBoundTo(GameObject& object, std::string_view method) {
  if (!object.alive() || !object.activeInHierarchy()) return nullptr;
  for (int i = 0; i < object.componentCount(); ++i) {
    auto* b = dynamic_cast<Button*>(object.component(i));
    if (b && b->alive() && b->enabled() && b->interactable() && b->onClick().method == method) return b;
  }
  for (int i = 0; i < object.childCount(); ++i)
    if (Button* b = firstBoundTo(*object.child(i), method)) return b;
  return nullptr;
}

}  // namespace

bool pressButtonBoundTo(std::string_view method) {
  World& world = World::current();
  for (int i = 0; i < world.rootCount(); ++i)
    if (Button* b = firstBoundTo(*world.root(i), method)) {
      // Returns straight after the click, so the walk never continues over a scene the method may
      // have changed.
      b->click();
      return true;
    }
  return false;
}

}  // namespace eng
