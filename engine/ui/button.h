#pragma once
// A button: pressed and released over it, it calls its bound method. It tints its graphic with the
// colour of its state; a button that is not interactable still takes the taps on it (so they never
// reach what lies beneath) but calls nothing.
//
// Content fields: interactable, normalColor, pressedColor, disabledColor, targetGraphic (the
// graphic it tints; by default the first on its object), onClick (a method binding).
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/method_binding.h"
#include "engine/ui/pointer_target.h"

namespace eng {

class Button final : public Behaviour, public PointerTarget {
 public:
  static void describe(ClassBuilder<Button>& c);

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  const MethodBinding& onClick() const { return onClick_; }
  void setOnClick(GameObject* target, std::string method, Value argument = {});
  Graphic* targetGraphic() const { return targetGraphic_.get(); }

  // What a finished press does (and the script's `press`): calls the bound method, logging it.
  void click();

  void awake() override;
  void onDisable() override;
  void pointerDown(const PointerEvent& e) override;
  void pointerDrag(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e) override;
  void pointerCancel() override;
  bool passesDragsOn() const override { return true; }

 private:
  void showState();

  bool interactable_ = true;
  glm::vec4 normalColor_{1.0f};
  glm::vec4 pressedColor_{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  Ref<Graphic> targetGraphic_;
  MethodBinding onClick_;
  bool pressed_ = false;
  bool pointerInside_ = false;
};

// The script's `press HANDLER`: clicks the first shown, interactable button bound to the method,
// in the order of the scene; false when there is none.
bool pressButtonBoundTo(std::string_view method);

}  // namespace eng
