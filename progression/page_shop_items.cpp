/*
 * Fills the shop page's labels and counters and routes its buttons to tabs and other pages.
 * CallStart refreshes everything in one go: texts in the current language, then coins, keys and
 * score. The page keeps no balance of its own, so after a change to the totals in Modules,
 * UpdateCoins or UpdateKeys has to run for the labels to follow. The two tab buttons swap a pair
 * of panels, while the remaining ones leave for a run, the menu or the results. The back key takes
 * the same way out as the home button.
 */
#include "progression/page_shop_items.h"

#include <cmath>

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "core/hud/effect_up_score.h"
#include "core/pages/page_achievement.h"
#include "core/pages/page_return.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "progression/buy_item.h"

ENG_REGISTER(PageShopItems) {
  using P = PageShopItems;
  c.field("textKey", &P::textKey).field("textCoin", &P::textCoin).field("textHighScore", &P::textHighScore);
  c.field("panelBuyItem", &P::panelBuyItem).field("panelUpgrades", &P::panelUpgrades);
  c.field("textBuyItemA", &P::textBuyItemA)
      .field("textBuyItemB", &P::textBuyItemB)
      .field("textUpgradeA", &P::textUpgradeA)
      .field("textUpgradeB", &P::textUpgradeB)
      .field("textBuyCoins", &P::textBuyCoins)
      .field("textBuyKeys", &P::textBuyKeys)
      .field("textSingleUse", &P::textSingleUse)
      .field("textPlay", &P::textPlay)
      .field("textBuy", &P::textBuy);
  c.field("textHoverboard", &P::textHoverboard)
      .field("textHoverboardNote", &P::textHoverboardNote)
      .field("textChestBox", &P::textChestBox)
      .field("textChestBoxNote", &P::textChestBoxNote)
      .field("textHeadStart", &P::textHeadStart)
      .field("textHeadStartNote", &P::textHeadStartNote)
      .field("textScoreBooster", &P::textScoreBooster)
      .field("textScoreBoosterNote", &P::textScoreBoosterNote);
  c.field("textJetpack", &P::textJetpack)
      .field("textJetpackNote", &P::textJetpackNote)
      .field("textSuperSneaker", &P::textSuperSneaker)
      .field("textSuperSneakerNote", &P::textSuperSneakerNote)
      .field("textMagnet", &P::textMagnet)
      .field("textMagnetNote", &P::textMagnetNote)
      .field("textMultiplier", &P::textMultiplier)
      .field("textMultiplierNote", &P::textMultiplierNote)
      .field("textHoverbike", &P::textHoverbike)
      .field("textHoverbikeNote", &P::textHoverbikeNote)
      .field("textHoverboardU", &P::textHoverboardU)
      .field("textHoverboardUNote", &P::textHoverboardUNote);
  c.field("listSingleItems", &P::listSingleItems);
  // The strings are separate from the C++ names, so renaming a method alone leaves its registered
  // name unchanged.
  c.method("CallStart", &P::CallStart)
      .method("ChangeAllLanguage", &P::ChangeAllLanguage)
      .method("UpdateCoins", &P::UpdateCoins)
      .method("UpdateKeys", &P::UpdateKeys)
      .method("ButtonBuyItemClick", &P::ButtonBuyItemClick)
      .method("ButtonUpgradesClick", &P::ButtonUpgradesClick)
      .method("ButtonPlayClick", &P::ButtonPlayClick)
      .method("ButtonGoHomeClick", &P::ButtonGoHomeClick)
      .method("ButtonRankClick", &P::ButtonRankClick);
}

namespace {

// The latest page to awake. Other pages reach the shop through it and must allow for null, as the
// mystery box page does when it leaves.
PageShopItems* current = nullptr;

using language_labels::FontList;
using language_labels::SetText;

// An unassigned label is skipped, so a layout may leave a counter out.
void write(const PageShopItems::LabelRef& label, long long value) {
  if (label) label->setText(std::to_string(value));
}

}  // namespace

PageShopItems* PageShopItems::Current() { return current; }
void PageShopItems::awake() { current = this; }
void PageShopItems::onDestroy() {
  // Only the page that still holds the pointer clears it; a newer page that has taken over keeps
  // its place.
  if (current == this) current = nullptr;
}

// Has to run each time the shop is shown, not just once: the mystery box page calls it after
// activating the shop, and coins or keys won there would otherwise not appear. It leaves the
// panels alone, so the tab that was open stays open.
void PageShopItems::CallStart() {
  ChangeAllLanguage();
  UpdateCoins();
  UpdateKeys();
  // The score has no update method of its own, unlike coins and keys, so within this page it is
  // refreshed only here.
  CountUpTo(textHighScore.get(), Modules::totalScore);
}

// Can be called again at any time, for example after a change of language, because every label is
// rewritten from the text tables and nothing builds on its earlier content.
void PageShopItems::ChangeAllLanguage() {
  // Comes first because all the lines below read the tables it builds.
  AllLanguages::EnsureBuilt();
  // The A and B labels show the same text and have to be kept alike.
  SetText(textBuyItemA.get(), AllLanguages::shopBuyItem, FontList::A);
  SetText(textBuyItemB.get(), AllLanguages::shopBuyItem, FontList::A);
  SetText(textUpgradeA.get(), AllLanguages::shopUpgrades, FontList::A);
  SetText(textUpgradeB.get(), AllLanguages::shopUpgrades, FontList::A);
  SetText(textBuyCoins.get(), AllLanguages::shopBuyCoin, FontList::A);
  SetText(textBuyKeys.get(), AllLanguages::shopBuyKey, FontList::A);
  SetText(textSingleUse.get(), AllLanguages::shopSingleUse, FontList::A);
  SetText(textPlay.get(), AllLanguages::menuPlay, FontList::A);
  for (const LabelRef& caption : textBuy) SetText(caption.get(), AllLanguages::shopButtonBuy, FontList::A);

  // Names take font list A and descriptions font list B, here and in the upgrade loop below. A new
  // item needs both calls.
  SetText(textHoverboard.get(), AllLanguages::shopHoverboard, FontList::A);
  SetText(textHoverboardNote.get(), AllLanguages::shopDetailHoverboard, FontList::B);
  SetText(textChestBox.get(), AllLanguages::shopChestBox, FontList::A);
  SetText(textChestBoxNote.get(), AllLanguages::shopDetailChestbox, FontList::B);
  SetText(textHeadStart.get(), AllLanguages::shopHeadStart, FontList::A);
  SetText(textHeadStartNote.get(), AllLanguages::shopDetailHeadstart, FontList::B);
  SetText(textScoreBooster.get(), AllLanguages::shopScoreBooster, FontList::A);
  SetText(textScoreBoosterNote.get(), AllLanguages::shopDetailScoreBooster, FontList::B);

  // Each upgrade's detail is the shared line followed by the power-up's name.
  struct UpgradeTexts {
    // References are enough here: the table lives only for this call, and the labels and texts it
    // points to outlive it.
    const LabelRef& name;
    const LabelRef& note;
    const AllLanguages::Texts& text;
  };
  // A new upgrade needs just one line here. The hoverboard upgrade reuses the name text of the
  // single-use hoverboard, so changing that text changes both rows.
  const UpgradeTexts upgrades[] = {
      {textJetpack, textJetpackNote, AllLanguages::shopJetpack},
      {textSuperSneaker, textSuperSneakerNote, AllLanguages::shopSneaker},
      {textMagnet, textMagnetNote, AllLanguages::shopCoinMagnet},
      {textMultiplier, textMultiplierNote, AllLanguages::shop2xMultiplier},
      {textHoverbike, textHoverbikeNote, AllLanguages::shopHoverbike},
      {textHoverboardU, textHoverboardUNote, AllLanguages::shopHoverboard},
  };
  for (const UpgradeTexts& row : upgrades) {
    SetText(row.name.get(), row.text, FontList::A);
    if (eng::Label* note = row.note.get()) {
      // Puts the shared line back before the name is added. Without this step a second call would
      // append the name again, giving "line Magnet Magnet" where "line Magnet" is wanted.
      SetText(note, AllLanguages::shopDetailUpgrades, FontList::B);
      // The current text is copied into a new string first, so the label is not read while it is
      // being set.
      note->setText(std::string(note->text()) + " " + language_labels::TextOf(row.text));
    }
  }
  // Each single-use row reloads its own data through its controller. Empty references and rows
  // without a controller are skipped.
  for (const eng::Ref<eng::GameObject>& row : listSingleItems)
    if (auto* controller = row ? row->getComponent<BuyItemController>() : nullptr) controller->LoadDataNow();
}

void PageShopItems::UpdateCoins() { write(textCoin, Modules::totalCoin); }
void PageShopItems::UpdateKeys() { write(textKey, Modules::totalKey); }

// One flag drives both panels in opposite directions, so with both assigned exactly one is visible
// afterwards. Each panel is checked separately, and the click sounds even if neither is there.
void PageShopItems::showTab(bool buyItems) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (panelBuyItem) panelBuyItem->setActive(buyItems);
  if (panelUpgrades) panelUpgrades->setActive(!buyItems);
}

void PageShopItems::ButtonBuyItemClick() { showTab(true); }
void PageShopItems::ButtonUpgradesClick() { showTab(false); }

// Play and home hand the shop's container to page_return and do nothing else here, not even the
// click sound that the tab and rank buttons play themselves.
void PageShopItems::ButtonPlayClick() { page_return::Play(Modules::containShopItem.get()); }
void PageShopItems::ButtonGoHomeClick() { page_return::GoHome(Modules::containShopItem.get()); }

void PageShopItems::ButtonRankClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // Returns before anything is hidden, so without a results page the player stays in the shop and
  // is not left on an empty screen.
  if (!Modules::containAchievement) return;
  Modules::containAchievement->setActive(true);
  if (Modules::containShopItem) Modules::containShopItem->setActive(false);
  // Runs last, once the results container is active and the shop is hidden. The page component is
  // searched for among the container's children, so it need not sit on the container itself.
  if (auto* page = Modules::containAchievement->getComponentInChildren<PageAchievement>()) page->CallStart();
}

// Tells the back key helper about every showing of the page, not only the first, so it must stay
// in onEnable and not move to awake.
void PageShopItems::onEnable() { backKey_.Shown(); }

// Calls the button's handler instead of page_return directly, so anything later added to the home
// button also applies to the back key.
void PageShopItems::update() {
  // The page sits on its root, among the other pages.
  if (backKey_.WentDown(gameObject())) ButtonGoHomeClick();
}
