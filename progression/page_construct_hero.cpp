/*
 * Opens the page, switches its tabs and builds the preview that both tabs share. CallStart copies
 * the codes in use into the codes looked at and opens the heroes tab without a click sound; a
 * thumbnail click changes just the code looked at and reloads the preview. LoadHeroChoose clones a
 * fresh hero and LoadSkisChoose poses that same clone on a board, so the heroes loader has to run
 * first for the board to have a rider. Both end in showStatus, which writes the caption and
 * records the code shown.
 */
#include "progression/page_construct_hero.h"

#include <glm/gtc/quaternion.hpp>

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "core/hud/effect_up_score.h"
#include "core/pages/page_achievement.h"
#include "core/pages/page_main_game.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "localisation/all_languages.h"
#include "progression/catalogue.h"
#include "runner/hero_controller.h"
#include "runner/skis_controller.h"

ENG_REGISTER(PageConstructHero) {
  using P = PageConstructHero;
  c.field("textKey", &P::textKey)
      .field("textCoin", &P::textCoin)
      .field("textHighScore", &P::textHighScore)
      .field("panelBuyHero", &P::panelBuyHero)
      .field("panelBuySkis", &P::panelBuySkis)
      .field("textValueHero", &P::textValueHero)
      .field("textValueSkis", &P::textValueSkis)
      .field("textNoteHero", &P::textNoteHero)
      .field("textNoteSkis", &P::textNoteSkis)
      .field("contentHero", &P::contentHero)
      .field("contentSkis", &P::contentSkis)
      .field("itemTempHero", &P::itemTempHero)
      .field("itemTempSkis", &P::itemTempSkis)
      .field("pointShowHero", &P::pointShowHero)
      .field("pointShowSkis", &P::pointShowSkis)
      .field("pointShowThumHero", &P::pointShowThumHero)
      .field("pointShowThumSkis", &P::pointShowThumSkis)
      .field("scaleShowHero", &P::scaleShowHero)
      .field("scaleShowSkis", &P::scaleShowSkis)
      .field("scaleShowThumHero", &P::scaleShowThumHero)
      .field("scaleShowThumSkis", &P::scaleShowThumSkis)
      .field("colorError", &P::colorError)
      .field("valueScrollHero", &P::valueScrollHero)
      .field("valueScrollSkis", &P::valueScrollSkis)
      .field("audioHero", &P::audioHero)
      .field("iconHeroSale", &P::iconHeroSale)
      .field("iconSkisSale", &P::iconSkisSale)
      .field("textCharactersA", &P::textCharactersA)
      .field("textCharactersB", &P::textCharactersB)
      .field("textHoverboardA", &P::textHoverboardA)
      .field("textHoverboardB", &P::textHoverboardB)
      .field("textPlay", &P::textPlay)
      .field("studio", &P::studio);
  // CallStart cancels ResetValueOriginHero and ResetValueOriginSkis by these same strings, so a
  // rename has to be made in both places.
  c.method("CallStart", &P::CallStart)
      .method("ButtonBuyHeroClick", &P::ButtonBuyHeroClick)
      .method("ButtonBuySkisClick", &P::ButtonBuySkisClick)
      .method("ButtonHeroClick", &P::ButtonHeroClick)
      .method("ButtonSkisClick", &P::ButtonSkisClick)
      .method("ButtonCoinHeroClick", &P::ButtonCoinHeroClick)
      .method("ButtonCoinSkisClick", &P::ButtonCoinSkisClick)
      .method("ButtonPlayClick", &P::ButtonPlayClick)
      .method("ButtonGoHomeClick", &P::ButtonGoHomeClick)
      .method("ButtonRankClick", &P::ButtonRankClick)
      .method("ResetValueOriginHero", &P::ResetValueOriginHero)
      .method("ResetValueOriginSkis", &P::ResetValueOriginSkis)
      .method("ChangeAllLanguage", &P::ChangeAllLanguage);
}

namespace {

eng::Ref<PageConstructHero> gCurrent;

void write(const eng::Ref<eng::Label>& label, long long value) {
  if (label) label->setText(std::to_string(value));
}

// A description of the list, in the player's language; empty when the list lacks it.
const std::string& described(const std::vector<AllLanguages::Texts>& list, int note) {
  // Static because the function returns a reference. In a list of 5, notes -1 and 5 both give this
  // empty text.
  static const std::string none;
  if (note < 0 || std::size_t(note) >= list.size()) return none;
  return language_labels::TextOf(list[std::size_t(note)]);
}

void setNote(eng::Label* label, const std::string& text) {
  if (!label) return;
  language_labels::SetFont(label, language_labels::FontList::B);
  label->setText(text);
}

// Switches the objects the hero lists in listObjectHide; the board preview hides them.
void showProps(HeroController& hero, bool shown) {
  for (const auto& prop : hero.listObjectHide)
    if (prop) prop->setActive(shown);
}

}  // namespace

PageConstructHero* PageConstructHero::Current() { return gCurrent.get(); }

void PageConstructHero::awake() { gCurrent = this; }
void PageConstructHero::onEnable() { backKey_.Shown(); }

void PageConstructHero::update() {
  // The back key is checked against the parent object, or the page's own object when it has no
  // parent, and a press acts as the home button.
  const eng::GameObject* root = gameObject().parent();
  if (backKey_.WentDown(root ? *root : gameObject())) ButtonGoHomeClick();
}

eng::GameObject* PageConstructHero::Studio() const { return studio ? studio.get() : &gameObject(); }

void PageConstructHero::ChangeAllLanguage() {
  AllLanguages::EnsureBuilt();
  using language_labels::FontList;
  using language_labels::SetText;
  SetText(textPlay.get(), AllLanguages::menuPlay, FontList::A);
  SetText(textCharactersA.get(), AllLanguages::heroCharacters, FontList::A);
  SetText(textCharactersB.get(), AllLanguages::heroCharacters, FontList::A);
  SetText(textHoverboardA.get(), AllLanguages::heroHoverboard, FontList::A);
  SetText(textHoverboardB.get(), AllLanguages::heroHoverboard, FontList::A);
  language_labels::SetFont(textNoteHero.get(), FontList::B);
  language_labels::SetFont(textNoteSkis.get(), FontList::B);
  language_labels::SetFont(textValueHero.get(), FontList::A);
  language_labels::SetFont(textValueSkis.get(), FontList::A);
}

// Prepares the page for each opening. The order matters: errors end first, then the caption
// colours are recorded, then the codes in use are copied, and last the heroes tab is loaded from
// all of these.
void PageConstructHero::CallStart() {
  ChangeAllLanguage();
  // An error left showing when the page was last closed ends now.
  cancelInvoke("ResetValueOriginHero");
  // A pending reset is cancelled so that it cannot fire later on the newly opened page; the reset
  // itself is run at once below if an error was showing.
  cancelInvoke("ResetValueOriginSkis");
  if (showErrorHero) ResetValueOriginHero();
  if (showErrorSkis) ResetValueOriginSkis();
  // Recorded after the errors have ended; taken earlier, an error's colour could be kept as the
  // normal one and used by showStatus from then on.
  if (textValueHero) colorOriginButBuyHero = textValueHero->color();
  if (textValueSkis) colorOriginButBuySkis = textValueSkis->color();
  write(textKey, Modules::totalKey);
  write(textCoin, Modules::totalCoin);
  // Browsing starts again from what is in use, whatever was looked at before the page was closed.
  codeHeroChoose = Modules::codeHeroUse;
  codeSkisChoose = Modules::codeSkisUse;
  CountUpTo(textHighScore.get(), Modules::totalScore);
  ButtonBuyHeroClick(false);
}

// Reloading the hero also undoes the boards tab: the clone posed on a board is destroyed and a new
// one stands at pointShowHero. The code looked at is kept, so coming back from the other tab shows
// the same hero.
void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
  if (playAudio) Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (panelBuyHero) panelBuyHero->setActive(true);
  if (panelBuySkis) panelBuySkis->setActive(false);
  LoadListHero();
  LoadHeroChoose();
}

// Leaves heroChooseShow alive, because LoadSkisChoose puts that hero on the board.
void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
  if (playAudio) Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (panelBuyHero) panelBuyHero->setActive(false);
  if (panelBuySkis) panelBuySkis->setActive(true);
  LoadListSkis();
  LoadSkisChoose();
}

// Looks at a hero without choosing it: codeHeroUse is not touched here. The list is kept and just
// its highlight moves, unlike a tab click, which loads the list again.
void PageConstructHero::ButtonHeroClick(std::string codeHero) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  codeHeroChoose = codeHero;
  LoadHeroChoose();
  ResetButtonListHero(codeHero);
}

void PageConstructHero::ButtonSkisClick(std::string codeSkis) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  codeSkisChoose = codeSkis;
  LoadSkisChoose();
  ResetButtonListSkis(codeSkis);
}

void PageConstructHero::showBadge(eng::Picture* badge, const std::string& icon) {
  if (!badge) return;
  badge->setSprite(icon);
  glm::vec4 c = badge->color();
  // An entry without a sale icon gets a fully transparent badge; the picture's red, green and blue
  // are kept, so the next icon appears in its usual tint.
  c.a = icon.empty() ? 0.0f : 1.0f;
  badge->setColor(c);
}

// Serves both tabs, with heroes picking the code, the unlocked list, the remembered text and the
// caption.
void PageConstructHero::showStatus(bool heroes, float cost) {
  AllLanguages::EnsureBuilt();
  const std::string& code = heroes ? codeHeroChoose : codeSkisChoose;
  const Modules::StringList& unlocked = heroes ? Modules::listHeroUnlock : Modules::listSkisUnlock;
  std::string& remembered = heroes ? valueOriginButBuyHero : valueOriginButBuySkis;
  // The code in use is tested first, so it reads as selected even when it is in the unlocked list
  // too. Any other locked code shows its cost as a whole number: 4999.6 becomes "5000". The text
  // is remembered even when the caption label is absent.
  remembered = code == (heroes ? Modules::codeHeroUse : Modules::codeSkisUse)
                   ? language_labels::TextOf(AllLanguages::heroSelected)
               : std::find(unlocked.begin(), unlocked.end(), code) != unlocked.end()
                   ? language_labels::TextOf(AllLanguages::heroUnlocked)
                   : std::to_string(std::llround(cost));
  if (eng::Label* caption = (heroes ? textValueHero : textValueSkis).get()) {
    caption->setText(remembered);
    // An error still showing keeps its colour until it ends.
    if (!(heroes ? showErrorHero : showErrorSkis)) caption->setColor(heroes ? colorOriginButBuyHero : colorOriginButBuySkis);
  }
  // Set as the last step, once the preview, note and caption belong to this code.
  shownCode_ = code;
}

void PageConstructHero::LoadHeroChoose() {
  eng::World& world = gameObject().world();
  // The old preview goes before the lookup, so an unknown code leaves an empty stage and not the
  // previous hero.
  if (heroChooseShow) world.destroy(heroChooseShow.get());
  heroChooseShow = nullptr;
  // Cleared first because the lookup below may return early; the code then stays empty and the buy
  // button has nothing to act on.
  shownCode_.clear();
  const int i = catalogue::IndexHero(codeHeroChoose);
  if (i < 0) return;
  const eng::Template& entry = Modules::listHeroUse[std::size_t(i)];
  // The clone stands under the studio object, so pointShowHero, the scale and the half turn that
  // follow are all relative to it. The entry's root must carry a HeroController, which supplies
  // the animation, badge, note and cost below.
  eng::GameObject* clone = world.instantiate(entry, pointShowHero, glm::quat(1, 0, 0, 0), Studio());
  Modules::SetLayer(clone, "Hero", true);
  clone->transform().setLocalScale(scaleShowHero);
  clone->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  heroChooseShow = clone;
  HeroController* hero = clone->getComponent<HeroController>();
  hero->SetupShowMenu(2);
  hero->CallAniMenu(hero->aniIdleMenu, 1.0f, true);
  showBadge(iconHeroSale.get(), hero->iconSale);
  setNote(textNoteHero.get(), described(AllLanguages::heroInfoHero, hero->noteHero));
  showStatus(true, hero->costHero);
  // Sounds are matched to heroes by catalogue index, so audioHero must keep the order of
  // listHeroUse; a shorter list leaves the later heroes silent.
  if (std::size_t(i) < audioHero.size()) PlayAudioHero(audioHero[std::size_t(i)]);
}

// Shows a board under the hero already on stage. When there is no hero preview, the badge, note
// and price are still filled in from the board's own values.
void PageConstructHero::LoadSkisChoose() {
  shownCode_.clear();
  const int j = catalogue::IndexSkis(codeSkisChoose);
  if (j < 0) return;
  const eng::Template& entry = Modules::listSkisUse[std::size_t(j)];
  const SkisController* skis = catalogue::SkisOf(entry);
  // The hero preview of the heroes tab rides the board.
  if (HeroController* hero = heroChooseShow ? heroChooseShow->getComponent<HeroController>() : nullptr) {
    eng::GameObject& body = hero->gameObject();
    // The existing clone is moved, scaled and tilted 20 degrees in place of making a second one;
    // LoadHeroChoose later replaces it and so needs no code to undo this.
    body.transform().setLocalPosition(pointShowSkis);
    body.transform().setLocalScale(scaleShowSkis);
    body.transform().setLocalEulerAngles({20.0f, 180.0f, 0.0f});
    hero->mySkis = entry;
    hero->CallAniMenu(hero->aniRunSkis, 1.0f, true);
    // The previous board is taken off before the new one is attached, otherwise boards would pile
    // up as the player browses.
    Modules::RemoveModelUseItem(&body, "Skis");
    Modules::SetModelUseItem(&body, hero->codeBody, entry.root.get(), "Skis", true);
    // Set again because the board was not yet part of the clone when LoadHeroChoose gave it this
    // layer.
    Modules::SetLayer(&body, "Hero", true);
    showProps(*hero, false);
  }
  showBadge(iconSkisSale.get(), skis->iconSale);
  setNote(textNoteSkis.get(), described(AllLanguages::heroInfoHoverboard, skis->noteSkis));
  showStatus(false, skis->costSkis);
}

void PageConstructHero::PlayAudioHero(const eng::AudioClipRef& audioPlay) {
  // A volumeAction below 1 silences hero sounds, as does an empty clip.
  if (!audioPlay || Modules::volumeAction < 1) return;
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) {
    // The page's own source holds one clip at a time, so browsing quickly hands it from hero to
    // hero; without a source the sound is played as a free clip.
    source->clip = audioPlay;
    source->play();
  } else {
    Modules::PlayAudioClipFree(audioPlay, false);
  }
}

// The main game is switched on before this page is switched off, and both callers run it before
// they turn to PageMainGame.
void PageConstructHero::leavePage() {
  if (Modules::containMainGame) Modules::containMainGame->setActive(true);
  if (Modules::containHeroConstruct) Modules::containHeroConstruct->setActive(false);
}

void PageConstructHero::ButtonPlayClick() {
  Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  // Set before ResetGame or CheckTapNow is called, so the flag is already true when either runs.
  // After a finished run the game is reset; in any other state the tap is checked directly.
  Modules::autoTapPlay = true;
  leavePage();
  if (PageMainGame* page = PageMainGame::Current())
    Modules::statusGame == StatusGame::over ? page->ResetGame() : page->CheckTapNow();
}

// Goes back without asking for a start: autoTapPlay is left alone, and the game is reset only when
// the last run is over.
void PageConstructHero::ButtonGoHomeClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  leavePage();
  if (Modules::statusGame == StatusGame::over)
    if (PageMainGame* page = PageMainGame::Current()) page->ResetGame();
}

// Goes to the results in place of the main game, so it hides this page itself and does not use
// leavePage, which would switch the main game on.
void PageConstructHero::ButtonRankClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (Modules::containHeroConstruct) Modules::containHeroConstruct->setActive(false);
  eng::GameObject* results = Modules::containAchievement.get();
  if (!results) return;
  // The results object is activated before its page is looked up and started, so CallStart runs on
  // a page that is already switched on.
  results->setActive(true);
  if (auto* page = results->getComponentInChildren<PageAchievement>()) page->CallStart();
}
