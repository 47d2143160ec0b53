#pragma once
// Puts a text of the language table, and the language's font, on a label.
#include "engine/ui/label.h"
#include "localisation/all_languages.h"

namespace language_labels {

// Font list A is for titles, buttons and ordinary texts; list B for notes and details.
enum class FontList { A, B };

// The font of the current language from the list; empty (the default font) when the list is short.
const std::string& FontOf(FontList list);
void SetFont(eng::Label* label, FontList list);
// The text of the current language; empty when the list is short.
const std::string& TextOf(const AllLanguages::Texts& texts);
void SetText(eng::Label* label, const AllLanguages::Texts& texts, FontList list);
// The texts of a key given by its name in content ("menuSetting"); null for an unknown key.
const AllLanguages::Texts* TextsNamed(std::string_view key);

}  // namespace language_labels
