/*
 * Holds a value within a range and maps it both ways: showValue() turns it into anchors for the
 * fill and handle, and follow() turns a pointer position into a value. Changes pass through
 * clamped() before they are shown, and only setValue() calls the listeners, so awake() and
 * setValueWithoutNotify() are silent.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace eng {

ENG_REGISTER(Slider) { Slider::describe(c); }

void Slider::describe(ClassBuilder<Slider>& c) {
  c.field("value", &Slider::value_)
      .field("minValue", &Slider::minValue_)
      .field("maxValue", &Slider::maxValue_)
      .field("wholeNumbers", &Slider::wholeNumbers_)
      .field("vertical", &Slider::vertical_)
      .field("interactable", &Slider::interactable_)
      .field("fillRect", &Slider::fillRect_)
      .field("handleRect", &Slider::handleRect_)
      .field("onValueChanged", &Slider::onValueChanged_);
}

void Slider::awake() {
  if (maxValue_ < minValue_) {
    log::error("Slider on '{}': maxValue {} is below minValue {}; the range is taken the other way round",
               objectPath(&gameObject()), maxValue_, minValue_);
    // normalizedValue() reads 0 for a range that is not positive, so reversed limits would pin the
    // slider at its start.
    std::swap(minValue_, maxValue_);
  }
  value_ = clamped(value_);
  showValue();
}

float Slider::clamped(float value) const {
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  // NaN and either infinity become the lower limit.
  const float v = std::clamp(std::isfinite(value) ? value : lo, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  const float range = maxValue_ - minValue_;
  return range > 0.0f ? (value_ - minValue_) / range : 0.0f;
}

void Slider::setValueWithoutNotify(float value) {
  value_ = clamped(value);
  showValue();
}

void Slider::setValue(float value) {
  const float v = clamped(value);
  // Compares after clamping and rounding: with whole numbers, a drag from 3.2 to 3.4 stays at 3
  // and calls nobody.
  if (v == value_) return;
  setValueWithoutNotify(v);
  // Called last, so a listener finds the new value already stored and shown.
  onValueChanged_.call(gameObject(), value_);
}

// Anchors are shares of the parent's size: 15 in a range of 10..30 gives 0.25, so the fill spans 0
// to 0.25 and both handle anchors sit at 0.25. The other axis keeps its anchors.
void Slider::showValue() {
  const int axis = vertical_ ? 1 : 0;
  const float t = normalizedValue();
  if (WidgetRect* fill = fillRect_.get()) {
    glm::vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    lo[axis] = 0.0f;
    hi[axis] = t;
    fill->setAnchors(lo, hi);
  }
  if (WidgetRect* handle = handleRect_.get()) {
    glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[axis] = hi[axis] = t;
    handle->setAnchors(lo, hi);
  }
}

void Slider::follow(const PointerEvent& e) {
  const int axis = vertical_ ? 1 : 0;
  const float length = e.rect.max[axis] - e.rect.min[axis];
  if (length <= 0.0f) return;
  // Local coordinates start at the pivot, so the near edge is subtracted first: 0 in a rectangle
  // of -50..50 gives 0.5. Beyond the ends the value stays at its limit.
  const float t = std::clamp((e.local[axis] - e.rect.min[axis]) / length, 0.0f, 1.0f);
  setValue(minValue_ + t * (maxValue_ - minValue_));
}

void Slider::pointerDown(const PointerEvent& e) {
  // A press that finds the slider not interactable is ignored for its whole length, even if it
  // becomes interactable meanwhile. Otherwise the value jumps to the pressed point.
  dragging_ = interactable_;
  if (dragging_) follow(e);
}

void Slider::pointerDrag(const PointerEvent& e) {
  if (dragging_ && interactable_) follow(e);
}

}  // namespace eng
