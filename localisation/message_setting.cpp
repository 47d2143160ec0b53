/*
 * Shows the options kept in Modules and changes them at the player's request. StartShowMessage
 * writes captions and values, while showValues writes the values alone. The buttons that switch an
 * option first set it in Modules and then call changed, which redraws, saves and plays the click.
 * The slider saves by itself without a sound, and the language button hands over to
 * MessageListLanguage, which calls StartShowMessage here again once a language is chosen.
 */
#include "localisation/message_setting.h"

#include <cmath>

#include "bridges/ad_controller.h"
#include "bridges/house_host.h"
#include "core/behaviours/language_labels.h"
#include "core/dialogs/dialog_open.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/device/device.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "localisation/all_languages.h"
#include "localisation/message_list_language.h"

ENG_REGISTER(MessageSetting) {
  c.field("valueLanguage", &MessageSetting::valueLanguage)
      .field("valueVolumeBG", &MessageSetting::valueVolumeBG)
      .field("valueVolumeAT", &MessageSetting::valueVolumeAT)
      .field("valueReducedEffect", &MessageSetting::valueReducedEffect)
      .field("valueSkyEffect", &MessageSetting::valueSkyEffect)
      .field("valueCountryEnemy", &MessageSetting::valueCountryEnemy)
      .field("valueCurvedWorld", &MessageSetting::valueCurvedWorld)
      .field("iconFlag", &MessageSetting::iconFlag)
      .field("sliderSensitivity", &MessageSetting::sliderSensitivity)
      .field("listLanguages", &MessageSetting::listLanguages)
      .field("curvedWorld", &MessageSetting::curvedWorld)
      .field("textTitle", &MessageSetting::textTitle)
      .field("textLanguage", &MessageSetting::textLanguage)
      .field("textBGMusic", &MessageSetting::textBGMusic)
      .field("textAGMusic", &MessageSetting::textAGMusic)
      .field("textLevelEffect", &MessageSetting::textLevelEffect)
      .field("textSkyEffect", &MessageSetting::textSkyEffect)
      .field("textSensitivity", &MessageSetting::textSensitivity)
      .field("textCompetitor", &MessageSetting::textCompetitor)
      .field("textCurvedWorld", &MessageSetting::textCurvedWorld)
      .field("textButtonPrivacyPolicy", &MessageSetting::textButtonPrivacyPolicy)
      .field("textButtonQuitGame", &MessageSetting::textButtonQuitGame);
  c.method("StartShowMessage", &MessageSetting::StartShowMessage)
      .method("ButtonLanguageClick", &MessageSetting::ButtonLanguageClick)
      .method("ButtonVolumeBGClick", &MessageSetting::ButtonVolumeBGClick)
      .method("ButtonVolumeATClick", &MessageSetting::ButtonVolumeATClick)
      .method("ButtonReducedEffects", &MessageSetting::ButtonReducedEffects)
      .method("SliderSensitivity", &MessageSetting::SliderSensitivity)
      .method("ButtonCountryEnemy", &MessageSetting::ButtonCountryEnemy)
      .method("ButtonCurvedWorld", &MessageSetting::ButtonCurvedWorld)
      .method("ButtonPrivacyPolicy", &MessageSetting::ButtonPrivacyPolicy)
      .method("ButtonQuitGame", &MessageSetting::ButtonQuitGame)
      .method("QuitGAME", &MessageSetting::QuitGAME)
      .method("ButtonCloseMessage", &MessageSetting::ButtonCloseMessage);
}

namespace {

// Set by awake and cleared by onDestroy, so Current gives null while no dialog exists.
eng::Ref<MessageSetting> gCurrent;

using language_labels::FontList;

// Only 1 reads as on; any other value shows as off.
const AllLanguages::Texts& onOff(int value) { return value == 1 ? AllLanguages::menuOn : AllLanguages::menuOff; }

// The number tells how far effects are reduced, so 0 is the highest level: 0 high, 1 medium,
// anything else low.
const AllLanguages::Texts& effectLevel(int value) {
  return value == 0 ? AllLanguages::menuHigh : value == 1 ? AllLanguages::menuMedium : AllLanguages::menuLow;
}

void buttonSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

}  // namespace

MessageSetting* MessageSetting::Current() { return gCurrent.get(); }

void MessageSetting::awake() { gCurrent = this; }

void MessageSetting::onDestroy() {
  // A dialog that woke later may have taken over gCurrent already; its entry must survive the end
  // of this one.
  if (gCurrent.get() == this) gCurrent = nullptr;
}

void MessageSetting::onEnable() { backKey_.Shown(); }

void MessageSetting::update() {
  // The back key leaves the same way as the close button, sound included.
  if (backKey_.WentDown(gameObject())) ButtonCloseMessage();
}

// Rewrites every caption along with the values, so it serves for opening the dialog and for a
// change of language alike.
void MessageSetting::StartShowMessage() {
  AllLanguages::EnsureBuilt();
  // The icon list has one entry per language, so the flag is picked by the current language just
  // like a text.
  if (iconFlag) iconFlag->setSprite(language_labels::TextOf(AllLanguages::listIconLang));
  using language_labels::SetText;
  SetText(textTitle.get(), AllLanguages::menuSetting, FontList::A);
  SetText(textLanguage.get(), AllLanguages::menuLanguage, FontList::A);
  SetText(textBGMusic.get(), AllLanguages::menuBGMusic, FontList::A);
  SetText(textAGMusic.get(), AllLanguages::menuActionSound, FontList::A);
  SetText(textLevelEffect.get(), AllLanguages::menuLevelEffect, FontList::A);
  SetText(textSkyEffect.get(), AllLanguages::menuSkyEffect, FontList::A);
  SetText(textSensitivity.get(), AllLanguages::menuSensitivity, FontList::A);
  SetText(textCompetitor.get(), AllLanguages::menuCompititor, FontList::A);
  SetText(textCurvedWorld.get(), AllLanguages::menuCurvedWorld, FontList::A);
  SetText(textButtonPrivacyPolicy.get(), AllLanguages::menuPrivacyPolicy, FontList::A);
  SetText(textButtonQuitGame.get(), AllLanguages::menuQuitGame, FontList::A);
  showValues();
  // Opening only shows the stored value; nothing is stored until the player moves the slider.
  if (sliderSensitivity) sliderSensitivity->setValueWithoutNotify(float(Modules::valueSensitivity) / 100.0f);
}

// Kept apart from the captions, which stay the same when an option changes. It reads everything
// from Modules, so a caller has to set the new value there first.
void MessageSetting::showValues() {
  using language_labels::SetText;
  SetText(valueLanguage.get(), AllLanguages::listLangShort, FontList::A);
  SetText(valueVolumeBG.get(), onOff(Modules::volumeBackground), FontList::A);
  SetText(valueVolumeAT.get(), onOff(Modules::volumeAction), FontList::A);
  SetText(valueReducedEffect.get(), effectLevel(Modules::reducedEffect), FontList::A);
  SetText(valueSkyEffect.get(), onOff(Modules::skyEffect), FontList::A);
  SetText(valueCountryEnemy.get(), Modules::countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend,
          FontList::A);
  SetText(valueCurvedWorld.get(), onOff(Modules::curvedWorld), FontList::A);
  // The object follows the option on every redraw, on opening as well as after a press.
  if (curvedWorld) curvedWorld->setActive(Modules::curvedWorld == 1);
}

// None of these calls is told what changed: the new value must be in Modules before changed is
// called, or the old one is shown and saved.
void MessageSetting::changed() {
  showValues();
  Modules::SaveSettingValue();
  buttonSound();
}

// Opening the list changes no option, so the sound is played directly and nothing is saved. The
// list is filled anew each time, which brings its title into the current language.
void MessageSetting::ButtonLanguageClick() {
  buttonSound();
  dialog_open::Open(listLanguages.get());
  if (auto* list = listLanguages ? listLanguages->getComponent<MessageListLanguage>() : nullptr)
    list->StartShowMessage();
}

void MessageSetting::ButtonVolumeBGClick() {
  // 1 becomes 0 and anything else becomes 1. The value is switched before the loop is started
  // again, because the call below passes no volume. Without a main page the option is still
  // switched and saved.
  Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
  // The loop starts again at the new volume: silent when off.
  if (PageMainGame* page = PageMainGame::Current())
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, &page->gameObject());
  changed();
}

// The click is heard only when the sounds have just been switched on.
void MessageSetting::ButtonVolumeATClick() {
  // The switch comes before changed, so the click is played under the new setting.
  Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
  changed();
}

void MessageSetting::ButtonReducedEffects() {
  // Steps down and wraps around: 0, 2, 1, 0, which the player sees as high, low, medium, high.
  Modules::reducedEffect = Modules::reducedEffect == 0 ? 2 : Modules::reducedEffect - 1;
  changed();
}

// Stores the slider's position as a whole percentage: 0.125 gives 12.5 and is kept as 12, while
// 0.375 gives 37.5 and is kept as 38. StartShowMessage divides by 100 to get the position back. It
// does not go through changed, so a drag makes no clicks, and showValues has no label for this
// value.
void MessageSetting::SliderSensitivity(float value) {
  // Halves go to the even neighbour (the default rounding mode).
  Modules::valueSensitivity = int(std::nearbyint(double(value) * 100.0));
  // Takes no argument, so it has to follow the assignment above.
  Modules::UpdateValueSensitivity();
  Modules::SaveSettingValue();
}

// Switches between 0, shown as menuFriend, and 1, shown as menuCountry.
void MessageSetting::ButtonCountryEnemy() {
  // The run's opponents follow from the next reset, as the label tells the player.
  Modules::countryEnemy = Modules::countryEnemy != 0 ? 0 : 1;
  changed();
}

// Needs no call of its own for the curvedWorld object, since changed reaches it through
// showValues.
void MessageSetting::ButtonCurvedWorld() {
  Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
  changed();
}

void MessageSetting::ButtonPrivacyPolicy() {
  buttonSound();
  eng::Device::openUrl(PrivacyPolicyAddress());
}

// Quits at once (the host's own use): the profile is committed with every change, so nothing is lost.
void MessageSetting::ButtonQuitGame() {
  buttonSound();
  eng::Device::requestQuit();
}

// The dialog's quit button: the host asks the player first.
void MessageSetting::QuitGAME() {
  buttonSound();
  // The request goes to ADController; unlike ButtonQuitGame, nothing here tells the device to
  // quit.
  ADController::instance().QuitM();
}

// Nothing has to be saved on closing, because each change was stored when it was made.
void MessageSetting::ButtonCloseMessage() {
  buttonSound();
  dialog_open::Close(&gameObject());
}
