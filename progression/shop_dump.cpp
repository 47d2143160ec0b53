/*
 * Reports the shop page as JSON and clicks its buttons by row code. Both entry points get the page
 * from openPage and reach the rows through eachRow, so the dump and the calls agree on what a row
 * is and in which order rows come. The dump lists rows of both panels, shown or not, while a call
 * acts only on a row that is active in the hierarchy.
 */
#include "progression/shop_dump.h"

#include <charconv>
#include <functional>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "progression/button_down_item.h"
#include "progression/buy_item.h"
#include "progression/page_shop_items.h"
#include "progression/status_line.h"
#include "progression/upgrades_controller.h"

namespace {

// A shop row: its list's kind, its code, and the behaviours under it.
struct Row {
  bool upgrade = false;
  int code = 0;
  eng::GameObject* object = nullptr;
};

// Searches both panels depth first, the single-use list before the upgrades. The walk does not
// descend below a row controller, so nothing nested in a row is taken for another row. Inactive
// rows are visited too, and a visitor that cares has to test for that itself.
void eachRow(const PageShopItems& page, const std::function<void(const Row&)>& visit) {
  for (const eng::GameObject* panel : {page.panelBuyItem.get(), page.panelUpgrades.get()}) {
    if (!panel) continue;
    std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& object) {
      if (auto* single = object.getComponent<BuyItemController>()) return visit({false, single->codeItem, &object});
      if (auto* upgrade = object.getComponent<UpgradesController>()) return visit({true, upgrade->codeItem, &object});
      for (int i = 0; i < object.childCount(); ++i) walk(*object.child(i));
    };
    // Row carries a mutable object because CallShop clicks buttons through it, hence the cast.
    walk(const_cast<eng::GameObject&>(*panel));
  }
}

eng::Json text(const eng::Ref<eng::Label>& label) { return label ? eng::Json(label->text()) : eng::Json(nullptr); }

eng::Json dumpRow(const Row& row) {
  // A row without an expander is reported as closed.
  auto* expander = row.object->getComponentInChildren<ButtonDownItem>();
  eng::Json out{{"kind", row.upgrade ? "upgrade" : "single"}, {"code", row.code}, {"open", expander && expander->statusOpen}};
  eng::Ref<eng::Label> note;
  if (row.upgrade) {
    auto* button = row.object->getComponentInChildren<ButtonUpgradesItem>();
    // Never null here: eachRow marks a row as an upgrade only when it found this controller on the
    // same object.
    const auto* controller = row.object->getComponent<UpgradesController>();
    // The button's label comes first because that is the one its errors are written to; the
    // controller's own label stands in when the row has no button.
    note = button ? button->textNote : controller->textNote;
    out["cost"] = text(controller->textCost);
    out["error"] = button && status_line::InError(note.get(), button->colorError);
    // Also false when the bar itself is on but one of its parents is inactive.
    const bool barShown = controller->progressBox && controller->progressBox->gameObject().activeInHierarchy();
    out["fill"] = controller->progressBox ? eng::Json(controller->progressBox->fillAmount()) : eng::Json(nullptr);
    out["barShown"] = barShown;
  } else {
    auto* button = row.object->getComponentInChildren<ButtonBuyItem>();
    note = button ? button->textNote : row.object->getComponent<BuyItemController>()->textTotal;
    out["cost"] = button ? text(button->textCost) : eng::Json(nullptr);
    out["error"] = button && status_line::InError(note.get(), button->colorNotCoin);
  }
  out["status"] = text(note);
  out["statusShown"] = note && note->gameObject().activeInHierarchy();
  return out;
}

// A page that exists but is inactive counts as closed, the same as no page.
PageShopItems* openPage() {
  PageShopItems* page = PageShopItems::Current();
  return page && page->gameObject().activeInHierarchy() ? page : nullptr;
}

}  // namespace

eng::Json DumpShop() {
  const PageShopItems* page = openPage();
  if (!page) return nullptr;
  eng::Json rows = eng::Json::array();
  eachRow(*page, [&](const Row& row) { rows.push_back(dumpRow(row)); });
  const bool buyItems = page->panelBuyItem && page->panelBuyItem->activeSelf();
  return eng::Json{{"tab", buyItems ? "buyItem" : "upgrades"}, {"coins", Modules::totalCoin}, {"rows", rows}};
}

// The result says that a button was clicked, not that anything was bought: the click itself can
// still refuse, for example when the coins do not suffice.
bool CallShop(std::string_view operation, std::string_view argument, std::string& error) {
  const bool upgrade = operation == "upgrade", buy = operation == "buy", expand = operation == "expand";
  if (!upgrade && !buy && !expand) {
    error = "shop has no operation " + std::string(operation) + "; it has upgrade, buy and expand";
    return false;
  }
  int code = 0;
  const auto [end, parseError] = std::from_chars(argument.data(), argument.data() + argument.size(), code);
  // from_chars stops at the first character that does not fit, so "3x" parses as 3 with `end`
  // short of the text; comparing `end` is what refuses it.
  if (parseError != std::errc() || end != argument.data() + argument.size()) {
    error = "shop." + std::string(operation) + ": \"" + std::string(argument) + "\" is not a row code";
    return false;
  }
  PageShopItems* page = openPage();
  if (!page) {
    error = "shop." + std::string(operation) + ": the shop is not open";
    return false;
  }
  bool clicked = false;
  // eachRow cannot be stopped early, so `clicked` turns the remaining visits into no-ops and one
  // call clicks at most one button. Expand takes a row of either kind.
  eachRow(*page, [&](const Row& row) {
    // Only a row on screen can be tapped, which also tells the two lists' codes apart.
    if (clicked || row.code != code || !row.object->activeInHierarchy() || (!expand && row.upgrade != upgrade)) return;
    if (expand) {
      if (auto* expander = row.object->getComponentInChildren<ButtonDownItem>()) expander->ButtonClick(), clicked = true;
    } else if (upgrade) {
      if (auto* button = row.object->getComponentInChildren<ButtonUpgradesItem>()) button->ButtonClick(), clicked = true;
    } else if (auto* button = row.object->getComponentInChildren<ButtonBuyItem>()) {
      button->ButtonClick(), clicked = true;
    }
  });
  // Also reached when a matching row was found but holds no button of the wanted sort.
  if (!clicked) error = "shop." + std::string(operation) + ": no row " + std::string(argument) + " (in the open tab)";
  return clicked;
}
