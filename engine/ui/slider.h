#pragma once
// A slider: pressing or dragging along it sets its value between minValue and maxValue; its fill
// rectangle stretches to the value and its handle sits at it. A change calls the bound method with
// the new value (unless the binding gives an argument of its own), also when code sets the value;
// setValueWithoutNotify does not.
//
// Content fields: value, minValue, maxValue, wholeNumbers, vertical (bottom to top; otherwise
// left to right), interactable, fillRect, handleRect, onValueChanged.
#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"
#include "engine/ui/method_binding.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/widget_rect.h"

namespace eng {

class Slider final : public Behaviour, public PointerTarget {
 public:
  static void describe(ClassBuilder<Slider>& c);

  float value() const { return value_; }
  void setValue(float value);
  void setValueWithoutNotify(float value);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // The value as a share of the range, 0..1.
  float normalizedValue() const;
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  void awake() override;
  void pointerDown(const PointerEvent& e) override;
  void pointerDrag(const PointerEvent& e) override;
  void pointerUp(const PointerEvent&) override { dragging_ = false; }
  void pointerCancel() override { dragging_ = false; }

 private:
  float clamped(float value) const;
  void follow(const PointerEvent& e);
  void showValue();

  float value_ = 0.0f;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  bool vertical_ = false;
  bool interactable_ = true;
  Ref<WidgetRect> fillRect_;
  Ref<WidgetRect> handleRect_;
  MethodBinding onValueChanged_;
  bool dragging_ = false;
};

}  // namespace eng
