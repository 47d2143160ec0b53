#pragma once
// A switch: a tap turns it on or off, shows or hides its checkmark and calls its bound method with
// the new state (unless the binding gives an argument of its own).
//
// Content fields: isOn, interactable, checkmark (the object shown while on), onValueChanged.
#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"
#include "engine/ui/method_binding.h"
#include "engine/ui/pointer_target.h"

namespace eng {

class Toggle final : public Behaviour, public PointerTarget {
 public:
  static void describe(ClassBuilder<Toggle>& c);

  bool isOn() const { return isOn_; }
  // Calls the binding when the state changes.
  void setOn(bool on);
  void setOnWithoutNotify(bool on);
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  void awake() override;
  void pointerDown(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e) override;
  void pointerCancel() override { pressed_ = false; }
  bool passesDragsOn() const override { return true; }

 private:
  void showState();

  bool isOn_ = false;
  bool interactable_ = true;
  Ref<GameObject> checkmark_;
  MethodBinding onValueChanged_;
  bool pressed_ = false;
};

}  // namespace eng
