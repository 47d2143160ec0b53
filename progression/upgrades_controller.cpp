/*
 * Shows the price and level of one power-up and sells its next level. LoadDataNow writes the price
 * into the cost text, and ButtonClick reads it back from there, checks coins and level, saves the
 * purchase and has the row's controller refresh the text and bar. A refusal goes through
 * showError, which hides the bar until the delayed ReturnValueTotal puts it back.
 */
#include "progression/upgrades_controller.h"

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "progression/shop_items.h"
#include "progression/status_line.h"

ENG_REGISTER(UpgradesController) {
  c.field("codeItem", &UpgradesController::codeItem)
      .field("progressBox", &UpgradesController::progressBox)
      .field("textCost", &UpgradesController::textCost)
      .field("textNote", &UpgradesController::textNote);
  c.method("LoadDataNow", &UpgradesController::LoadDataNow);
}

ENG_REGISTER(ButtonUpgradesItem) {
  c.field("codeItem", &ButtonUpgradesItem::codeItem)
      .field("progressBox", &ButtonUpgradesItem::progressBox)
      .field("textCost", &ButtonUpgradesItem::textCost)
      .field("textNote", &ButtonUpgradesItem::textNote)
      .field("textCoin", &ButtonUpgradesItem::textCoin)
      .field("colorError", &ButtonUpgradesItem::colorError);
  // ReturnValueTotal must stay registered under exactly this name, because status_line::ShowError
  // invokes it by string.
  c.method("ButtonClick", &ButtonUpgradesItem::ButtonClick)
      .method("ReturnValueTotal", &ButtonUpgradesItem::ReturnValueTotal);
}

void UpgradesController::start() {
  LoadDataNow();
  if (textNote) textNote->gameObject().setActive(false);
}

void UpgradesController::LoadDataNow() {
  const shop_items::Upgrade* upgrade = shop_items::UpgradeOf(codeItem);
  if (!upgrade) return;
  // The price depends on the level already reached: at level 3 it is 250 × 2^4, so the text
  // becomes "4000".
  if (textCost) textCost->setText(shop_items::PriceText(shop_items::UpgradePrice(*upgrade->level, maxCost)));
  // The test on maxLevelItem keeps the division below from dividing by zero.
  if (progressBox && Modules::maxLevelItem > 0)
    progressBox->setFillAmount(float(*upgrade->level) / float(Modules::maxLevelItem));
}

void ButtonUpgradesItem::start() {
  // Has to be read before the first error repaints the label, since ReturnValueTotal restores the
  // colour from this copy.
  if (textNote) originColorNote = textNote->color();
}

void ButtonUpgradesItem::ButtonClick() {
  const shop_items::Upgrade* upgrade = shop_items::UpgradeOf(codeItem);
  // The code is tested first, so a click on a row with no upgrade does not use up the frame's
  // purchase turn.
  if (!upgrade || !shop_items::FirstPurchaseThisFrame()) return;
  AllLanguages::EnsureBuilt();
  language_labels::SetFont(textNote.get(), language_labels::FontList::B);
  Modules::PlayAudioClipFree(Modules::audioButton, false);

  const std::optional<int> price = shop_items::ParseCost(textCost ? textCost->text() : "");
  if (!price) {
    eng::log::error("shop: upgrade row {} has no price in its cost text; nothing bought", codeItem);
    return;
  }
  // Coins are compared before the level, so a row at its top level shows the not-enough message
  // when the coins are short.
  if (Modules::totalCoin < *price) return showError(AllLanguages::shopNotEnough);
  if (*upgrade->level >= Modules::maxLevelItem) return showError(AllLanguages::shopMaxLevel);

  {
    // The coins and the level reach the profile together, or not at all.
    eng::Prefs::CommitTogether together(eng::prefs());
    *upgrade->level += 1;
    Modules::totalCoin -= *price;
    // Both savers must run while `together` is alive; one moved below this block would no longer
    // be part of the joint commit.
    Modules::SaveCoin();
    upgrade->save();
  }
  if (textCoin) textCoin->setText(std::to_string(Modules::totalCoin));
  // The nearest controller on this object or above it is refreshed. Without that the cost text
  // would keep the old price, and the next click would charge it again.
  for (eng::GameObject* object = &gameObject(); object; object = object->parent())
    if (auto* row = object->getComponent<UpgradesController>()) return row->LoadDataNow();
}

void ButtonUpgradesItem::showError(const AllLanguages::Texts& text) {
  if (progressBox) progressBox->setActive(false);
  status_line::ShowError(*this, textNote.get(), language_labels::TextOf(text), colorError);
}

void ButtonUpgradesItem::ReturnValueTotal() {
  // The bar comes back even when the row has no note label, so this stands before the early
  // return.
  if (progressBox) progressBox->setActive(true);
  if (!textNote) return;
  textNote->gameObject().setActive(false);
  textNote->setText("");
  textNote->setColor(originColorNote);
}
