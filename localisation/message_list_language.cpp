/*
 * Fills the language list and carries out the choice made in it. StartShowMessage rebuilds the
 * entries from a template child and points the ButtonLanguage of each back at this dialog, so a
 * tap returns as a ChangeLanguage message with the entry's index. ChangeLanguage sets and saves
 * the index in Modules before it asks the other screens to redraw, since texts are looked up by
 * that index.
 */
#include "localisation/message_list_language.h"

#include "core/behaviours/language_labels.h"
#include "core/dialogs/dialog_open.h"
#include "core/dialogs/message_pause_game.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/picture.h"
#include "localisation/all_languages.h"
#include "localisation/button_language.h"
#include "localisation/message_setting.h"

ENG_REGISTER(MessageListLanguage) {
  c.field("settingBox", &MessageListLanguage::settingBox)
      .field("pauseBox", &MessageListLanguage::pauseBox)
      .field("contentList", &MessageListLanguage::contentList)
      .field("textTitle", &MessageListLanguage::textTitle);
  // "ChangeLanguage" is the name ButtonLanguage::ClickButton sends, so the two must change
  // together.
  c.method("StartShowMessage", &MessageListLanguage::StartShowMessage)
      .method("ChangeLanguage", &MessageListLanguage::ChangeLanguage)
      .method("CloseListLanguage", &MessageListLanguage::CloseListLanguage);
}

namespace {

eng::Ref<MessageListLanguage> gCurrent;

// Looks at direct children only and returns the first match, or null.
eng::GameObject* childNamed(eng::GameObject& parent, std::string_view name) {
  for (int i = 0; i < parent.childCount(); ++i)
    if (parent.child(i)->name() == name) return parent.child(i);
  return nullptr;
}

// Parts the entry lacks are skipped. The icon and font lists may be shorter than the list of
// languages; an entry past their end keeps the picture or font it was copied with.
void fillEntry(eng::GameObject& entry, int language, eng::GameObject& list) {
  const auto i = std::size_t(language);
  if (eng::GameObject* avatar = childNamed(entry, "Avatar"))
    if (auto* picture = avatar->getComponent<eng::Picture>(); picture && i < AllLanguages::listIconLang.size())
      picture->setSprite(AllLanguages::listIconLang[i]);
  if (eng::GameObject* name = childNamed(entry, "Name"))
    if (auto* label = name->getComponent<eng::Label>()) {
      if (i < AllLanguages::listFontLangA.size()) label->setFont(AllLanguages::listFontLangA[i]);
      label->setText(AllLanguages::listLanguage[i]);
    }
  if (auto* button = entry.getComponent<ButtonLanguage>()) {
    button->indexLang = language;
    // list is the dialog's own object, not the container of the entries, because the message has
    // to reach MessageListLanguage.
    button->listLanguageBox = &list;
  }
}

}  // namespace

MessageListLanguage* MessageListLanguage::Current() { return gCurrent.get(); }

void MessageListLanguage::awake() { gCurrent = this; }

void MessageListLanguage::onDestroy() {
  // If another instance has woken in the meantime, gCurrent already refers to that one and must
  // stay.
  if (gCurrent.get() == this) gCurrent = nullptr;
}

void MessageListLanguage::onEnable() { backKey_.Shown(); }

void MessageListLanguage::update() {
  if (backKey_.WentDown(gameObject())) CloseListLanguage();
}

void MessageListLanguage::StartShowMessage() {
  AllLanguages::EnsureBuilt();
  language_labels::SetText(textTitle.get(), AllLanguages::menuLanguage, language_labels::FontList::A);
  if (!contentList) return;
  eng::GameObject& list = *contentList;
  // Removes the entries of the previous opening, so that they don't pile up, and keeps the
  // template. Counting down keeps the remaining indices valid even if a child leaves the list at
  // once.
  for (int i = list.childCount() - 1; i >= 0; --i)
    if (list.child(i)->name() != "Item") list.world().destroy(list.child(i));
  eng::GameObject* item = childNamed(list, "Item");
  if (!item) {
    eng::log::error("MessageListLanguage on '{}': the list has no entry named \"Item\"", eng::objectPath(&gameObject()));
    return;
  }
  for (int i = 0; i < AllLanguages::languageCount; ++i) {
    if (!AllLanguages::listSupport[std::size_t(i)]) continue;
    // Language 0 uses the template itself, the others get copies. With 0, 1 and 3 supported out of
    // four, the list shows three entries whose positions are 0, 1 and 2, which is why each entry
    // carries its own language index.
    eng::GameObject* entry = i == 0 ? item : list.world().instantiateLocal(*item, &list);
    fillEntry(*entry, i, gameObject());
  }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
  AllLanguages::EnsureBuilt();
  // Every later lookup reads entry indexLanguage of each list, so only a supported language goes in.
  if (indexLang < 0 || indexLang >= AllLanguages::languageCount || !AllLanguages::listSupport[std::size_t(indexLang)]) {
    // A refused index leaves everything as it was, and the list stays open.
    eng::log::warning("ChangeLanguage: no supported language {}; the language stays {}", indexLang,
                      AllLanguages::listLangShort[std::size_t(Modules::indexLanguage)]);
    return;
  }
  Modules::indexLanguage = indexLang;
  Modules::SaveSettingValue();
  // The whole settings dialog is filled again, not just its language value, because its captions
  // change too. Dialogs that are not set or lack the component are skipped.
  if (auto* setting = settingBox ? settingBox->getComponent<MessageSetting>() : nullptr) setting->StartShowMessage();
  if (auto* pause = pauseBox ? pauseBox->getComponent<MessagePauseGame>() : nullptr) pause->UpdateLanguages();
  if (PageMainGame* page = PageMainGame::Current()) page->ChangeAllLanguage();
  dialog_open::Close(&gameObject());
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

// Leaves the language untouched; update uses it for the back key as well.
void MessageListLanguage::CloseListLanguage() {
  dialog_open::Close(&gameObject());
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}
