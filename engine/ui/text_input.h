#pragma once
// A field the player types a name into. A tap on it gives it the keyboard (focused()), a press
// anywhere else takes it away. Whatever delivers typed text (the host's text events, a test) calls
// typeText on the focused field; only printable characters are kept, broken UTF-8 is dropped, and
// characterLimit (when above 0) caps the length in characters. The text shows in textLabel, the
// placeholder only while the text is empty.
//
// Content fields: text, characterLimit, interactable, textLabel, placeholder.
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace eng {

class TextInput final : public Behaviour, public PointerTarget {
 public:
  static void describe(ClassBuilder<TextInput>& c);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  // Adds typed text at the end.
  void typeText(std::string_view typed);
  // Removes the last character (the backspace key).
  void eraseLast();
  int characterLimit() const { return characterLimit_; }
  Label* placeholder() const { return placeholder_.get(); }
  Label* textLabel() const { return textLabel_.get(); }
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  // The field that has the keyboard, if any.
  static TextInput* focused();
  void focus();
  static void clearFocus();

  void awake() override;
  void onDisable() override;
  void pointerDown(const PointerEvent& e) override;
  void pointerUp(const PointerEvent& e) override;
  void pointerCancel() override { pressed_ = false; }
  bool passesDragsOn() const override { return true; }

 private:
  // Appends the printable characters of `typed` while the limit allows.
  void append(std::string_view typed);
  void showText();

  std::string text_;
  int characterLimit_ = 0;
  bool interactable_ = true;
  Ref<Label> textLabel_;
  Ref<Label> placeholder_;
  bool pressed_ = false;
};

// The script's `type NAME TEXT`: the first shown, interactable text input on an object named
// `name` is emptied, focused as a tap would, and given the text as typed; false when there is none.
bool typeIntoInputNamed(std::string_view name, std::string_view text);

}  // namespace eng
