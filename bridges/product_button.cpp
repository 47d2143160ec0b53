/*
 * Fills a shop card from a package entry and asks for that package's video on a click. onEnable()
 * finds the entry through the current Purchaser and copies its ID into productID, which OnClick()
 * later passes to GameVideo(). The lookup and texts are redone at each enabling, so a changed
 * language shows the next time the card appears.
 */
#include "bridges/product_button.h"

#include "bridges/purchaser.h"
#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "localisation/all_languages.h"

ENG_REGISTER(ProductButton) {
  c.field("Name", &ProductButton::Name)
      .field("productID", &ProductButton::productID)
      .field("title", &ProductButton::title)
      .field("description", &ProductButton::description)
      .field("price", &ProductButton::price)
      .field("modification", &ProductButton::modification)
      .field("textButton", &ProductButton::textButton)
      .field("image", &ProductButton::image)
      .field("iconSale", &ProductButton::iconSale)
      .method("OnClick", &ProductButton::OnClick);
}

namespace {

using language_labels::FontList;
using language_labels::TextOf;

void put(const eng::Ref<eng::Label>& label, const std::string& text) {
  if (label) label->setText(text);
}

}  // namespace

void ProductButton::onEnable() {
  language_labels::SetFont(title.get(), FontList::A);
  language_labels::SetFont(textButton.get(), FontList::A);
  language_labels::SetFont(description.get(), FontList::B);
  const PackageEntry* package = Purchaser::Instance && !Name.empty() ? Purchaser::Instance->Find(Name) : nullptr;
  // With no Purchaser, an empty Name or no match, the texts, pictures and productID keep what they
  // had; only the fonts are set.
  if (!package) return;

  put(textButton, TextOf(AllLanguages::shopButtonBuy));
  // The cast turns a negative index into a huge one, so a single comparison covers both ends.
  if (std::size_t(package->indexTitle) < AllLanguages::shopPackage.size())
    put(title, TextOf(AllLanguages::shopPackage[std::size_t(package->indexTitle)]));
  const bool coins = package->Type == ModificationType::Coin;
  put(description, TextOf(AllLanguages::shopStartPurchase) + " " + std::to_string(package->Count) + " " +
                       TextOf(coins ? AllLanguages::shopEndCoinPurchase : AllLanguages::shopEndKeysPurchase));
  // The plural starts at 2: "1 Key", "10 Keys".
  put(modification, std::to_string(package->Count) + " " + (coins ? "Coin" : "Key") + (package->Count >= 2 ? "s" : ""));
  put(price, "免费获取");
  if (image && !package->Image.empty()) image->setSprite(package->Image);
  if (iconSale) {
    if (!package->iconSale.empty()) iconSale->setSprite(package->iconSale);
    // A missing badge is hidden by zero alpha, and the opaque tint brings it back if a later
    // package has one.
    iconSale->setColor(package->iconSale.empty() ? glm::vec4(1, 1, 1, 0) : glm::vec4(1, 1, 1, 1));
  }
  productID = package->ID;
}

void ProductButton::OnClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (!productID.empty() && Purchaser::Instance) Purchaser::Instance->GameVideo(productID);
}
