// The buy-or-choose button of each tab: an unlocked entry is chosen for nothing; a locked one is
// bought for its catalogue price, unlocked and chosen in one commit of the profile; too few coins
// show an error on the caption for a second, during which the button does nothing.
#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/app/app.h"
#include "engine/prefs/prefs.h"
#include "localisation/all_languages.h"
#include "progression/catalogue.h"
#include "progression/page_construct_hero.h"
#include "runner/hero_controller.h"
#include "runner/skis_controller.h"

namespace {
constexpr float kErrorSeconds = 1.0f;

bool holds(const Modules::StringList& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}
}  // namespace

void PageConstructHero::ButtonCoinHeroClick() { buyOrChoose(true); }
void PageConstructHero::ButtonCoinSkisClick() { buyOrChoose(false); }

void PageConstructHero::buyOrChoose(bool heroes) {
  if (heroes ? showErrorHero : showErrorSkis) return;
  // Only the entry whose preview is shown can be bought: with none shown there is nothing to buy.
  const std::string code = shownCode_;
  if (code.empty() || code != (heroes ? codeHeroChoose : codeSkisChoose)) return;
  const eng::Template* entry = heroes ? catalogue::FindHero(code) : catalogue::FindSkis(code);
  if (!entry) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  AllLanguages::EnsureBuilt();

  eng::Label* caption = (heroes ? textValueHero : textValueSkis).get();
  std::string& remembered = heroes ? valueOriginButBuyHero : valueOriginButBuySkis;
  Modules::StringList& unlocked = heroes ? Modules::listHeroUnlock : Modules::listSkisUnlock;
  std::string& chosen = heroes ? Modules::codeHeroUse : Modules::codeSkisUse;
  auto saveChoice = heroes ? &Modules::SaveBodyHero : &Modules::SaveSkisHero;

  // The coins, the unlock and the choice reach the profile together, or not at all.
  eng::Prefs::CommitTogether together(eng::prefs());
  if (!holds(unlocked, code)) {
    // The price is the catalogue's, the same number the caption shows.
    const float price = heroes ? catalogue::HeroOf(*entry)->costHero : catalogue::SkisOf(*entry)->costSkis;
    if (float(Modules::totalCoin) < price) {
      showError(heroes, language_labels::TextOf(AllLanguages::heroNotEnough));
      return;
    }
    Modules::totalCoin -= int(price);
    Modules::SaveCoin();
    if (textCoin) textCoin->setText(std::to_string(Modules::totalCoin));
    unlocked.push_back(code);
    heroes ? Modules::SaveListHeroUnlock() : Modules::SaveListSkisUnlock();
  }
  remembered = language_labels::TextOf(AllLanguages::heroSelected);
  if (caption) caption->setText(remembered);
  chosen = code;
  saveChoice();
  // The menu's hero and the next run are built again with the new pair.
  Modules::statusGame = StatusGame::over;
}

void PageConstructHero::ShowMessageErrorHero(std::string textError) { showError(true, textError); }
void PageConstructHero::ShowMessageErrorSkis(std::string textError) { showError(false, textError); }

void PageConstructHero::showError(bool heroes, const std::string& textError) {
  (heroes ? showErrorHero : showErrorSkis) = true;
  if (eng::Label* caption = (heroes ? textValueHero : textValueSkis).get()) {
    caption->setText(textError);
    caption->setColor(colorError);
  }
  invoke(heroes ? "ResetValueOriginHero" : "ResetValueOriginSkis", kErrorSeconds);
}

void PageConstructHero::ResetValueOriginHero() {
  showErrorHero = false;
  if (textValueHero) {
    textValueHero->setText(valueOriginButBuyHero);
    textValueHero->setColor(colorOriginButBuyHero);
  }
}

void PageConstructHero::ResetValueOriginSkis() {
  showErrorSkis = false;
  if (textValueSkis) {
    textValueSkis->setText(valueOriginButBuySkis);
    textValueSkis->setColor(colorOriginButBuySkis);
  }
}
