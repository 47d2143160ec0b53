/*
 * Lets a script read the settings dialog and the language list and operate them as a player would.
 * The dumps take their values from the labels, the slider and the list entries, not from Modules,
 * so they tell what the dialogs really hold. The two Call functions check the operation, then the
 * argument, then that the dialog is open; the first failure fills error and returns false. After
 * that they act through the slider or the entry's button, so the usual handling follows.
 */
#include "localisation/settings_dump.h"

#include <charconv>

#include "core/dialogs/dialog_open.h"
#include "engine/scene/game_object.h"
#include "localisation/button_language.h"
#include "localisation/message_list_language.h"
#include "localisation/message_setting.h"

namespace {

std::string textOf(const eng::Ref<eng::Label>& label) { return label ? std::string(label->text()) : std::string(); }

// The whole text must be one number. For an int, "1.5" stops at the dot and is refused because
// characters are left over; an empty text, a leading space or a leading plus sign fails as well.
template <class T>
bool parse(std::string_view text, T& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Gives JSON null when no settings dialog exists. A hidden one is still dumped with the texts it
// last held, and "shown" is false.
eng::Json DumpSettings() {
  const MessageSetting* s = MessageSetting::Current();
  if (!s) return nullptr;
  return {{"shown", dialog_open::IsShown(&s->gameObject())},
          {"title", textOf(s->textTitle)},
          {"values",
           {{"language", textOf(s->valueLanguage)},
            {"music", textOf(s->valueVolumeBG)},
            {"sounds", textOf(s->valueVolumeAT)},
            {"effects", textOf(s->valueReducedEffect)},
            {"sky", textOf(s->valueSkyEffect)},
            {"competitor", textOf(s->valueCountryEnemy)},
            {"curved", textOf(s->valueCurvedWorld)}}},
          {"slider", s->sliderSensitivity ? s->sliderSensitivity->value() : 0.0f},
          {"flag", s->iconFlag ? s->iconFlag->spriteName() : std::string()}};
}

eng::Json DumpLanguageList() {
  eng::Json entries = eng::Json::array();
  const MessageListLanguage* list = MessageListLanguage::Current();
  // Without a list the result keeps its usual form, with an empty array, so a reader needs no
  // special case.
  if (!list || !list->contentList) return {{"shown", false}, {"entries", entries}};
  const eng::GameObject& content = *list->contentList;
  for (int i = 0; i < content.childCount(); ++i) {
    const eng::GameObject* entry = content.child(i);
    const auto* button = entry->getComponent<ButtonLanguage>();
    const eng::Label* name = nullptr;
    for (int c = 0; c < entry->childCount(); ++c)
      if (entry->child(c)->name() == "Name") name = entry->child(c)->getComponent<eng::Label>();
    // Children without a button or a name label are left out. A position in the array is therefore
    // no language index, and each entry states its own.
    if (!button || !name) continue;
    entries.push_back({{"index", button->indexLang}, {"name", std::string(name->text())}, {"font", name->fontName()}});
  }
  return {{"shown", dialog_open::IsShown(&list->gameObject())}, {"entries", std::move(entries)}};
}

bool CallSettings(std::string_view operation, std::string_view argument, std::string& error) {
  MessageSetting* s = MessageSetting::Current();
  if (operation != "slide") {
    error = "settings has no operation " + std::string(operation);
    return false;
  }
  float value = 0.0f;
  if (!parse(argument, value)) {
    error = "settings.slide takes a number from 0 to 1, not \"" + std::string(argument) + "\"";
    return false;
  }
  if (!s || !s->sliderSensitivity || !dialog_open::IsShown(&s->gameObject())) {
    error = "settings.slide: the settings dialog is not open";
    return false;
  }
  // Unlike the setValueWithoutNotify used on opening, this is meant to report the change, so that
  // it is applied and stored like a drag.
  s->sliderSensitivity->setValue(value);
  return true;
}

bool CallLanguages(std::string_view operation, std::string_view argument, std::string& error) {
  if (operation != "choose") {
    error = "languages has no operation " + std::string(operation);
    return false;
  }
  int index = 0;
  if (!parse(argument, index)) {
    error = "languages.choose takes an entry's language index, not \"" + std::string(argument) + "\"";
    return false;
  }
  const MessageListLanguage* list = MessageListLanguage::Current();
  if (!list || !list->contentList || !dialog_open::IsShown(&list->gameObject())) {
    error = "languages.choose: the language list is not open";
    return false;
  }
  const eng::GameObject& content = *list->contentList;
  // Searches the entries on display, not the range of languages, so a language without an entry
  // cannot be chosen.
  for (int i = 0; i < content.childCount(); ++i)
    if (auto* button = content.child(i)->getComponent<ButtonLanguage>(); button && button->indexLang == index) {
      button->ClickButton();
      // Returns right after the tap, since the message closes the dialog whose entries the loop is
      // walking through. True means the entry was tapped.
      return true;
    }
  error = "languages.choose: the open list has no entry " + std::string(argument);
  return false;
}
