// The menu's buttons, the dialogs they open, and the page's labels in the current language.
#include "bridges/ad_controller.h"
#include "core/dialogs/dialog_open.h"
#include "core/behaviours/language_labels.h"
#include "core/dialogs/message_pause_game.h"
#include "core/dialogs/message_rate.h"
#include "core/hub/modules.h"
#include "progression/challenge_controller.h"
#include "progression/missions_controller.h"
#include "core/pages/page_achievement.h"
#include "core/pages/page_main_game.h"
#include "localisation/all_languages.h"
#include "localisation/message_setting.h"
#include "progression/page_construct_hero.h"

namespace {

// The click sounds before the reference is looked at, so a button whose dialog is missing from the
// scene still clicks.
void openWithClick(const modules_types::ObjectRef& dialog) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  dialog_open::Open(dialog.get());
}

// Shows a page's root in place of the main page; null when the scene has no such page.
eng::GameObject* openPage(const modules_types::ObjectRef& root, const modules_types::ObjectRef& mainPage) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // Tested before the main page is hidden: a missing page leaves the main page on screen instead
  // of nothing.
  if (!root) return nullptr;
  if (mainPage) mainPage->setActive(false);
  root->setActive(true);
  // The root is already active when the caller gets it, so each page's own start call comes after
  // the switch.
  return root.get();
}

}  // namespace

// Writes textTotalKeySave, a different label from the menu counter that UpdateNewTotalKey writes.
// Neither follows totalKey by itself, so a change shows only after its update is called.
void PageMainGame::UpdateKeys() {
  if (textTotalKeySave) textTotalKeySave->setText(std::to_string(Modules::totalKey));
}

void PageMainGame::UpdateNeedKeys(int total) {
  AllLanguages::EnsureBuilt();
  eng::Label* label = textNeedKeys.get();
  if (!label) return;
  // The translated phrase replaces the old text first and the number is appended after it. A call
  // with 4 and then one with 8 therefore ends in "8", not "4 8".
  language_labels::SetText(label, AllLanguages::playKeyNeed, language_labels::FontList::A);
  label->setText(std::string(label->text()) + " " + std::to_string(total));
}

// Asks the dialogs one by one and stops at the first that is shown. Both the rating prompt and the
// pause button rely on it.
bool PageMainGame::CheckNoMessageShow() const {
#define VELLORAN_CHECK_DIALOG(name) \
  if (dialog_open::IsShown(name.get())) return false;
  // The list macro applies the check to each dialog member it names, so a new dialog has to be
  // added to that list or it will not hold back a pause or the rating prompt.
  VELLORAN_PAGE_DIALOGS(VELLORAN_CHECK_DIALOG)
#undef VELLORAN_CHECK_DIALOG
  return true;
}

void PageMainGame::ShowRateBox() {
  // The status alone is not enough: openPage hides containMainGame without touching statusGame, so
  // the game still counts as in the menu while the shop or hero page is open.
  const bool inMenu = Modules::statusGame == StatusGame::menu && containMainGame &&
                      containMainGame->activeInHierarchy() && containUIMenu && containUIMenu->activeInHierarchy();
  // When the moment is wrong the request is simply dropped; nothing here tries again later.
  if (inMenu && CheckNoMessageShow()) ButtonRateClick();
}

void PageMainGame::ButtonSettingClick() {
  openWithClick(mesSetting);
  // Runs after the dialog has been opened, while ButtonRateClick makes the same call before
  // opening.
  if (auto* setting = mesSetting ? mesSetting->getComponent<MessageSetting>() : nullptr) setting->StartShowMessage();
}

void PageMainGame::ButtonPauseGameClick() {
  // A race cannot be paused: the other player runs on. Nor can a run that is paused already or
  // counting down to its resume, whose countdown would start the clock under a new pause.
  if (Modules::startViewOnline || !CheckNoMessageShow()) return;
  openWithClick(mesPauseGame);
  if (auto* pause = mesPauseGame ? mesPauseGame->getComponent<MessagePauseGame>() : nullptr) pause->ShowMessageBox();
  // Reached by each pause that goes through, even if the scene has no pause dialog; a refused
  // pause has returned earlier.
  ADController::instance().OnPanelCha();
}

// Passes the click on to the ad controller; no dialog of this page is opened here.
void PageMainGame::Yinsi() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  ADController::instance().YinSi();
}

void PageMainGame::kefu() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  ADController::instance().KeFu();
}

// ShowRateBox calls this too, so the automatic prompt makes the same click sound as the button.
void PageMainGame::ButtonRateClick() {
  if (auto* rate = rateBox ? rateBox->getComponent<MessageRate>() : nullptr) rate->StartShowMessage();
  openWithClick(rateBox);
}
void PageMainGame::ButtonMissionsClick() {
  // The controller sits on the page's own object, not on missionsBox. Its texts are refreshed at
  // each opening, which picks up a language changed since the last one.
  if (auto* dialog = gameObject().getComponent<MissionsController>()) dialog->UpdateLanguage();
  openWithClick(missionsBox);
}
void PageMainGame::ButtonChallengeClick() {
  if (auto* dialog = gameObject().getComponent<ChallengeController>()) dialog->UpdateLanguage();
  openWithClick(challengeBox);
}
// The timed-reward dialogs fill in their bar and status before they show.
void PageMainGame::ButtonSkisMenuClick() {
  // The method is reached by its name in a string, so renaming ShowMessageBox in the dialog's
  // class gives no compile error here.
  if (getSkisBox) getSkisBox->sendMessage("ShowMessageBox");
  openWithClick(getSkisBox);
}
void PageMainGame::ButtonKeyMenuClick() {
  if (getKeysBox) getKeysBox->sendMessage("ShowMessageBox");
  openWithClick(getKeysBox);
}
void PageMainGame::ButtonOnlineClick() {
  // The search starts before the dialog shows, so it never shows a stale search.
  if (findOpponentsBox)
    if (eng::Behaviour* search = findOpponentsBox->getComponent("MessageFindOpponent")) search->callMethod("CallStart");
  openWithClick(findOpponentsBox);
}

void PageMainGame::ButtonHeroClick() {
  // The component may sit anywhere below the page's root, hence the search through the children.
  // Without a page, openPage returns null and the main page stays.
  if (eng::GameObject* page = openPage(containHeroConstruct, containMainGame))
    if (auto* hero = page->getComponentInChildren<PageConstructHero>()) hero->CallStart();
}

void PageMainGame::ButtonShopClick() {
  if (eng::GameObject* page = openPage(containShopItem, containMainGame)) page->sendMessage("CallStart");
}

void PageMainGame::ButtonRankingClick() {
  // Current() is asked only once the root has been activated. If it gives null, the page stays
  // open without being started.
  if (openPage(Modules::containAchievement, containMainGame))
    if (PageAchievement* results = PageAchievement::Current()) results->CallStart();
}

// Rewrites the page's fixed labels from the language tables, so it has to run again after each
// change of language.
void PageMainGame::ChangeAllLanguage() {
  AllLanguages::EnsureBuilt();
  using language_labels::FontList;
  using language_labels::SetText;
  SetText(textTapToPlay.get(), AllLanguages::menuTapToPlay, FontList::A);
  SetText(textButMission.get(), AllLanguages::menuMissions, FontList::A);
  SetText(textButChallenge.get(), AllLanguages::menuChallenge, FontList::A);
  SetText(textButUpVideo.get(), AllLanguages::menuUpVideo, FontList::A);
  SetText(textButTopRun.get(), AllLanguages::menuTopRun, FontList::A);
  SetText(textButHero.get(), AllLanguages::menuHero, FontList::A);
  SetText(textButShop.get(), AllLanguages::menuShop, FontList::A);
  SetText(textButOnline.get(), AllLanguages::menuOnline, FontList::A);
  SetText(textButApply.get(), AllLanguages::menuApply, FontList::A);
  SetText(textButCancel.get(), AllLanguages::menuCancel, FontList::A);
  SetText(textFindOpponents.get(), AllLanguages::menuFindOpponents, FontList::A);
  SetText(textTitleBonusFirst.get(), AllLanguages::playBonusTitle, FontList::A);
  SetText(textButtonBonusFirst.get(), AllLanguages::playBonusButton, FontList::A);
  SetText(textContentBonusFirst.get(), AllLanguages::playBonusContent, FontList::B);
  SetText(textNoteGetFree.get(), AllLanguages::menuGetFree, FontList::B);
  // Only the font changes here: this text ends in a number that UpdateNeedKeys alone is given, and
  // writing the phrase again would lose it.
  language_labels::SetFont(textNeedKeys.get(), FontList::A);
  if (eng::GameObject* guide = panelGameGuide ? panelGameGuide->findChild("TextGuide") : nullptr)
    language_labels::SetFont(guide->getComponent<eng::Label>(), FontList::A);
}
