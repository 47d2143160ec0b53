/*
 * Keeps a one-line field's text within its rules, its labels in step with it, and one keyboard
 * focus shared by the fields. Authored, set and typed text alike pass through append, which
 * filters and caps them, and showText then refreshes the labels. A press and a release inside the
 * field move the focus to it; disabling the focused field drops it. typeIntoInputNamed reaches the
 * same state by object name, without a pointer.
 */
#include "engine/ui/text_input.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/text/utf8.h"

namespace eng {
namespace {

Ref<TextInput> gFocused;

bool printable(char32_t c) {
  // Control characters (line breaks among them) have no place in a one-line name; U+FFFD is what
  // a broken sequence decodes to.
  return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != replacementCharacter &&
         !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}


int characterCount(std::string_view text) {
  int n = 0;
  for (std::size_t at = 0; at < text.size(); ++n) decodeUtf8(text, at);
  return n;
}

}  // namespace

ENG_REGISTER(TextInput) { TextInput::describe(c); }

void TextInput::describe(ClassBuilder<TextInput>& c) {
  c.field("text", &TextInput::text_)
      .field("characterLimit", &TextInput::characterLimit_)
      .field("interactable", &TextInput::interactable_)
      .field("textLabel", &TextInput::textLabel_)
      .field("placeholder", &TextInput::placeholder_);
}

void TextInput::awake() {
  // Authored text is held to the same rules as typed text.
  setText(std::string(text_));
}

void TextInput::onDisable() {
  if (focused() == this) clearFocus();
}

// Unprintable characters are skipped before the limit is checked, so they use up none of it: with
// limit 5 and "abcd" held, "x", a line break and "y" add only the "x".
void TextInput::append(std::string_view typed) {
  int count = characterCount(text_);
  for (std::size_t at = 0; at < typed.size();) {
    const char32_t c = decodeUtf8(typed, at);
    if (!printable(c)) continue;
    if (characterLimit_ > 0 && count >= characterLimit_) break;
    appendUtf8(text_, c);
    ++count;
  }
}

// `text` must not view text_ itself, which is cleared before `text` is read; awake passes a copy.
void TextInput::setText(std::string_view text) {
  text_.clear();
  append(text);
  showText();
}

void TextInput::typeText(std::string_view typed) {
  append(typed);
  showText();
}

void TextInput::eraseLast() {
  if (text_.empty()) return;
  // Back over continuation bytes to the start of the last character.
  std::size_t end = text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
  // For "aé" (bytes 61 C3 A9) `end` steps from 2 back to 1, so both bytes of the "é" go.
  text_.erase(end);
  showText();
}

void TextInput::showText() {
  if (Label* label = textLabel_.get()) label->setText(text_);
  if (Label* hint = placeholder_.get()) hint->gameObject().setActive(text_.empty());
}

TextInput* TextInput::focused() { return gFocused.get(); }
void TextInput::focus() { gFocused = this; }
void TextInput::clearFocus() { gFocused = nullptr; }

void TextInput::pointerDown(const PointerEvent&) { pressed_ = interactable_; }

void TextInput::pointerUp(const PointerEvent& e) {
  if (!pressed_) return;
  pressed_ = false;
  if (e.inside && interactable_ && isActiveAndEnabled()) focus();
}

namespace {

// Depth first, parents before children. An inactive object rules out its whole subtree, while a
// matching name without a usable input does not end the search.
TextInput* firstInputNamed(GameObject& object, std::string_view name) {
  if (!object.alive() || !object.activeInHierarchy()) return nullptr;
  if (object.name() == name)
    if (auto* input = object.getComponent<TextInput>(); input && input->enabled() && input->interactable()) return input;
  for (int i = 0; i < object.childCount(); ++i)
    if (TextInput* input = firstInputNamed(*object.child(i), name)) return input;
  return nullptr;
}

}  // namespace

bool typeIntoInputNamed(std::string_view name, std::string_view text) {
  World& world = World::current();
  for (int i = 0; i < world.rootCount(); ++i)
    if (TextInput* input = firstInputNamed(*world.root(i), name)) {
      input->setText("");
      input->focus();
      input->typeText(text);
      return true;
    }
  return false;
}

}  // namespace eng
