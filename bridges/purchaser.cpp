/*
 * Loads the shop's packages, starts their reward videos and pays for them. GameVideo() stores the
 * product id, and GameVideoCallBack(), arriving later as a message, reads it to choose the
 * currency. The amount paid is a constant of the class; a package's Count is not consulted. The
 * totals live in Modules and are saved before the open pages are refreshed.
 */
#include "bridges/purchaser.h"

#include <limits>

#include "bridges/ad_controller.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "progression/page_shop_items.h"

void eng::FieldTraits<PackageEntry>::load(PackageEntry& out, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected a package {\"Name\", \"ID\", \"indexTitle\", \"Type\", \"Count\", ...}");
  // Keys left out keep the value already in out, so a fresh entry falls back on the struct's
  // defaults.
  for (const auto& [key, value] : j.items()) {
    try {
      if (key == "Name") FieldTraits<std::string>::load(out.Name, value, ctx);
      else if (key == "ID") FieldTraits<std::string>::load(out.ID, value, ctx);
      else if (key == "indexTitle") FieldTraits<int>::load(out.indexTitle, value, ctx);
      else if (key == "Type") FieldTraits<ModificationType>::load(out.Type, value, ctx);
      else if (key == "Count") FieldTraits<int>::load(out.Count, value, ctx);
      else if (key == "Image") FieldTraits<std::string>::load(out.Image, value, ctx);
      else if (key == "iconSale") FieldTraits<std::string>::load(out.iconSale, value, ctx);
      else throw FieldError("unknown key; a package takes Name, ID, indexTitle, Type, Count, Image, iconSale");
    } catch (const FieldError& e) {
      // Puts the key in front of the reason, so an error inside Count reads "Count: ...".
      throw FieldError(key + ": " + e.what());
    }
  }
  // Checked after the loop, so the ranges hold whatever order the keys came in.
  if (out.indexTitle < 0 || out.indexTitle > 2) throw FieldError("indexTitle: expected 0 to 2 (the three shopPackage titles)");
  if (out.Count < 0) throw FieldError("Count: expected 0 or more");
}

eng::Json eng::FieldTraits<PackageEntry>::dump(const PackageEntry& v) {
  // Writes the same keys load() accepts. A new field has to be added to both, as load() throws on
  // a key it does not know.
  return Json{{"Name", v.Name},   {"ID", v.ID},       {"indexTitle", v.indexTitle}, {"Type", FieldTraits<ModificationType>::dump(v.Type)},
              {"Count", v.Count}, {"Image", v.Image}, {"iconSale", v.iconSale}};
}

ENG_REGISTER(Purchaser) {
  c.field("packages", &Purchaser::packages)
      .field("productId_temp", &Purchaser::productId_temp)
      .method("GameVideo", &Purchaser::GameVideo)
      .method("GameVideoCallBack", &Purchaser::GameVideoCallBack);
}

namespace {

// Totals stop at the largest int rather than wrapping round.
int addCapped(int total, int quantity) {
  // Compares with the room left, because adding first could overflow. A total of 2147483000 leaves
  // room for 647, so 20000 more gives 2147483647. The total must not be negative, or the
  // subtraction itself would overflow.
  return quantity > std::numeric_limits<int>::max() - total ? std::numeric_limits<int>::max() : total + quantity;
}

bool shown(const eng::Ref<eng::GameObject>& page) { return page && page->activeSelf(); }

}  // namespace

Purchaser::~Purchaser() {
  // A newer Purchaser may have taken Instance in its awake() before this one goes, and that
  // pointer must survive.
  if (Instance == this) Instance = nullptr;
}

void Purchaser::awake() { Instance = this; }

const PackageEntry* Purchaser::Find(const std::string& name) const {
  // The first entry wins when names repeat. The pointer returned leads into packages and is good
  // only until that vector changes.
  for (const PackageEntry& entry : packages)
    if (entry.Name == name) return &entry;
  return nullptr;
}

void Purchaser::GameVideo(std::string productId) {
  eng::log::info("视频广告");
  ADController::instance().GameVideo();
  productId_temp = std::move(productId);
  eng::log::info("该项目的名字是{}", productId_temp);
}

void Purchaser::GameVideoCallBack() {
  // Coins are tested first, so an id holding both words pays coins. Case counts: "coin_pack" pays,
  // "Coin_pack" does not.
  if (productId_temp.find("coin") != std::string::npos)
    AddCoin(kVideoCoins);
  else if (productId_temp.find("key") != std::string::npos)
    AddKey(kVideoKeys);
  else
    eng::log::info("video reward: package \"{}\" names neither coins nor keys; nothing paid", productId_temp);
}

void Purchaser::AddCoin(int quantity) {
  eng::log::info("Xử lý cộng {} Coins", quantity);
  Modules::totalCoin = addCapped(Modules::totalCoin, quantity);
  Modules::SaveCoin();
  // The total is saved whether or not the shop is up; a hidden or absent page only misses the
  // refresh.
  if (PageShopItems* shop = PageShopItems::Current(); shop && shown(Modules::containShopItem)) shop->UpdateCoins();
}

void Purchaser::AddKey(int quantity) {
  eng::log::info("Xử lý cộng {} Keys", quantity);
  Modules::totalKey = addCapped(Modules::totalKey, quantity);
  Modules::SaveKey();
  if (PageShopItems* shop = PageShopItems::Current(); shop && shown(Modules::containShopItem)) shop->UpdateKeys();
  if (PageMainGame* page = PageMainGame::Current(); page && shown(Modules::containMainGame)) page->UpdateKeys();
}
