/*
 * Animates a shop row's height between two values in equal steps, one per physics update.
 * `ButtonDown` and `ButtonUp` only record a direction and raise `mesRun`; `fixedUpdate` does the
 * moving, then sets the exact end height and flips `statusOpen`. Rows find each other through the
 * shared `listItems` container, which is how opening one closes the others.
 */
#include "progression/button_down_item.h"

#include "core/hub/modules.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(ButtonDownItem) {
  c.field("listItems", &ButtonDownItem::listItems)
      .field("minHeightItem", &ButtonDownItem::minHeightItem)
      .field("maxHeightItem", &ButtonDownItem::maxHeightItem)
      .field("timeRun", &ButtonDownItem::timeRun)
      .field("statusOpen", &ButtonDownItem::statusOpen)
      .field("objParent", &ButtonDownItem::objParent)
      .field("myScrollrect", &ButtonDownItem::myScrollrect)
      .field("pointWorld", &ButtonDownItem::pointWorld);
  c.method("ButtonClick", &ButtonDownItem::ButtonClick)
      .method("ButtonDown", &ButtonDownItem::ButtonDown)
      .method("ButtonUp", &ButtonDownItem::ButtonUp);
}

namespace {

// Each row of the list holds its expander at "AllElements/ButDown".
ButtonDownItem* expanderOf(eng::GameObject& row) {
  eng::GameObject* elements = row.findChild("AllElements");
  eng::GameObject* button = elements ? elements->findChild("ButDown") : nullptr;
  return button ? button->getComponent<ButtonDownItem>() : nullptr;
}

}  // namespace

void ButtonDownItem::start() {
  // Saved once here, because `ButtonDown` sets both values to 0 and `fixedUpdate` puts these back
  // when the opening ends.
  if (myScrollrect) {
    originElas = myScrollrect->elasticity();
    originDeceler = myScrollrect->decelerationRate();
  }
  // The row whose height changes is the button's grandparent.
  eng::GameObject* parent = gameObject().parent();
  eng::GameObject* row = parent ? parent->parent() : nullptr;
  layoutEdit = row ? row->getComponent<eng::WidgetRect>() : nullptr;
  // Heights 80 and 160 with `timeRun` 10 give steps of 8. With a `timeRun` of 0 no step is taken
  // and the first update goes straight to the end height, so the 0 here is never added.
  stepRun = timeRun > 0 ? (maxHeightItem - minHeightItem) / float(timeRun) : 0.0f;
}

void ButtonDownItem::ButtonClick() { statusOpen ? ButtonUp() : ButtonDown(); }

void ButtonDownItem::ButtonDown() {
  if (mesRun) return;
  // A tap on a row while another row of the list is still moving does nothing either.
  if (listItems)
    for (int i = 0; i < listItems->childCount(); ++i)
      if (ButtonDownItem* other = expanderOf(*listItems->child(i)); other && other->mesRun) return;
  mesRun = true;
  runTime = 0;
  typeRun = 1;
  if (myScrollrect) {
    myScrollrect->setElasticity(0.0f);
    myScrollrect->setDecelerationRate(0.0f);
  }
  const float screenHeight = float(eng::Device::screenHeight());
  // Scales the pointer from screen pixels to the height in `KTCScenes.y`: on a screen 1920 high
  // with 1280 there, y 600 becomes 400. It is decided once at the tap, so moving the pointer
  // during the animation changes nothing.
  pullUp = screenHeight > 0.0f && eng::input().pointerPosition().y * Modules::KTCScenes.y / screenHeight < pointWorld;
  if (!listItems) return;
  // The check above found no other row moving, so each `ButtonUp` here takes effect and the old
  // row closes while this one opens.
  for (int i = 0; i < listItems->childCount(); ++i)
    if (ButtonDownItem* other = expanderOf(*listItems->child(i)); other && other != this && other->statusOpen)
      other->ButtonUp();
}

// Looks only at its own row's `mesRun`. It could not refuse for other moving rows as `ButtonDown`
// does, because `ButtonDown` calls it when its own row is already marked as moving.
void ButtonDownItem::ButtonUp() {
  if (mesRun) return;
  mesRun = true;
  runTime = 0;
  typeRun = -1;
}

void ButtonDownItem::fixedUpdate() {
  if (!mesRun || !layoutEdit) return;
  if (runTime < timeRun) {
    ++runTime;
    layoutEdit->setHeight(layoutEdit->height() + float(typeRun) * stepRun);
    // `statusOpen` changes only at the end of a run, so a closed row that opens shifts the content
    // along with its growth, while a row that closes leaves the content where it is.
    if (!statusOpen && pullUp && objParent)
      objParent->setAnchoredPosition({0.0f, objParent->anchoredPosition().y + float(typeRun) * stepRun});
    return;
  }
  // Reached one update after the last step, the eleventh for `timeRun` 10. Setting the end height
  // outright removes any rounding left by the added steps.
  mesRun = false;
  pullUp = false;
  if (typeRun > 0) {
    layoutEdit->setHeight(maxHeightItem);
    statusOpen = true;
    // Restored only after an opening, since `ButtonUp` does not touch the scroll view.
    if (myScrollrect) {
      myScrollrect->setElasticity(originElas);
      myScrollrect->setDecelerationRate(originDeceler);
    }
  } else {
    layoutEdit->setHeight(minHeightItem);
    statusOpen = false;
  }
}
