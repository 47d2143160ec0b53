/*
 * Sells one unit of a shop item per tap and shows the result in the row. `ButtonClick` tests the
 * item code, the one purchase per frame, the price, the coins and, for single-use items, the cap,
 * and takes coins only after all of them. A single-use item raises its total on the spot, while
 * the mystery box is paid for here and then opened on its own page. The row controller and the
 * button build their status text with the same function, so both use the same wording.
 */
#include "progression/buy_item.h"

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "progression/page_open_mystery_box.h"
#include "progression/shop_items.h"
#include "progression/status_line.h"

ENG_REGISTER(BuyItemController) {
  c.field("codeItem", &BuyItemController::codeItem).field("textTotal", &BuyItemController::textTotal);
  c.method("LoadDataNow", &BuyItemController::LoadDataNow);
}

ENG_REGISTER(ButtonBuyItem) {
  c.field("codeItem", &ButtonBuyItem::codeItem)
      .field("textCost", &ButtonBuyItem::textCost)
      .field("textNote", &ButtonBuyItem::textNote)
      .field("textCoin", &ButtonBuyItem::textCoin)
      .field("colorNotCoin", &ButtonBuyItem::colorNotCoin);
  c.method("ButtonClick", &ButtonBuyItem::ButtonClick).method("ReturnValueTotal", &ButtonBuyItem::ReturnValueTotal);
}

namespace {

// The box has no total to show, so it gets a fixed text; a code that is neither the box nor a
// single-use item gives an empty one.
std::string statusText(int codeItem) {
  if (codeItem == shop_items::kCodeMysteryBox) return language_labels::TextOf(AllLanguages::shopUseRight);
  const shop_items::SingleUse* item = shop_items::SingleUseOf(codeItem);
  return item ? language_labels::TextOf(AllLanguages::shopTotal) + " " + std::to_string(*item->total) : "";
}

BuyItemController* rowOf(eng::GameObject& button) {
  for (eng::GameObject* object = &button; object; object = object->parent())
    if (auto* row = object->getComponent<BuyItemController>()) return row;
  return nullptr;
}

}  // namespace

void BuyItemController::LoadDataNow() {
  // Comes before `statusText`, which looks up the language texts.
  AllLanguages::EnsureBuilt();
  if (!textTotal) return;
  language_labels::SetFont(textTotal.get(), language_labels::FontList::B);
  textTotal->setText(statusText(codeItem));
}

void ButtonBuyItem::start() {
  // Kept so that `ReturnValueTotal` can put the colour back after an error message shown with
  // `colorNotCoin`.
  if (textNote) originColorNote = textNote->color();
}

void ButtonBuyItem::ButtonClick() {
  const shop_items::SingleUse* item = shop_items::SingleUseOf(codeItem);
  const bool box = codeItem == shop_items::kCodeMysteryBox;
  // The code is tested first, so `FirstPurchaseThisFrame` is asked only by a button that has
  // something to sell.
  if ((!item && !box) || !shop_items::FirstPurchaseThisFrame()) return;
  AllLanguages::EnsureBuilt();
  language_labels::SetFont(textNote.get(), language_labels::FontList::B);
  Modules::PlayAudioClipFree(Modules::audioButton, false);

  // A cost text that is not plain digits was named when the content was read; it sells nothing.
  const std::optional<int> price = shop_items::ParseCost(textCost ? textCost->text() : "");
  if (!price) return;
  // A price equal to the coins held is accepted: 500 coins buy an item for 500 and leave 0.
  if (Modules::totalCoin < *price) return showError(AllLanguages::shopNotEnough);
  if (box) return buyMysteryBox(*price);
  // `item` is not null from here on: the first test let through only a single-use item or the box,
  // and the box has returned above. With a cap of 10 a total of 9 can still grow, and 10 is
  // refused.
  if (*item->total >= *item->cap) return showError(AllLanguages::shopMaxNumber);

  {
    // The coins and the total reach the profile together, or not at all.
    eng::Prefs::CommitTogether together(eng::prefs());
    *item->total += 1;
    Modules::totalCoin -= *price;
    Modules::SaveCoin();
    item->save();
  }
  // The braces above end `together` before the labels are redrawn, so the display is not part of
  // the joint save.
  if (textCoin) textCoin->setText(std::to_string(Modules::totalCoin));
  if (textNote) textNote->setText(statusText(codeItem));
}

// Does not compare the price with the coins itself; `ButtonClick` must have done so, or the coins
// could go below 0.
void ButtonBuyItem::buyMysteryBox(int price) {
  {
    // The box stays paid for in the profile until its prize is granted, so closing the game on
    // the box page pays it back at the next start.
    eng::Prefs::CommitTogether together(eng::prefs());
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    Modules::pricePaidBox = price;
    Modules::SavePaidBox();
  }
  if (textCoin) textCoin->setText(std::to_string(Modules::totalCoin));
  // Set before `CallStart`, so the box page already finds it when it starts.
  Modules::nextPageOpenBox = "ShopItems";
  // The box page's container is switched on before the page is looked up and started, and the shop
  // is hidden in between, so the two are not left showing together.
  if (Modules::containOpenBox) Modules::containOpenBox->setActive(true);
  if (Modules::containShopItem) Modules::containShopItem->setActive(false);
  if (PageOpenMysteryBox* page = PageOpenMysteryBox::Current()) page->CallStart();
}

// Changes only the status line; the coins and totals are untouched on this path.
void ButtonBuyItem::showError(const AllLanguages::Texts& text) {
  status_line::ShowError(*this, textNote.get(), language_labels::TextOf(text), colorNotCoin);
}

// Undoes what an error left in the note: it builds the status text anew from the current total and
// restores the colour saved in `start`, which must have run before.
void ButtonBuyItem::ReturnValueTotal() {
  if (!textNote) return;
  textNote->setText(statusText(codeItem));
  textNote->setColor(originColorNote);
}
