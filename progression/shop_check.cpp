/*
 * Walks the object tree of each named template and collects one message for every buy button whose
 * cost text ParseCost refuses, such as "1,000" or an empty text. It only reads the templates.
 */
#include "progression/shop_check.h"

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "progression/buy_item.h"
#include "progression/shop_items.h"

std::vector<std::string> CheckShopCosts(const eng::World& world, const std::vector<std::string>& names) {
  std::vector<std::string> problems;
  for (const std::string& name : names) {
    const eng::Template found = world.findTemplate(name);
    // A name that has no template is passed over without a message.
    if (!found) continue;
    std::function<void(const eng::GameObject&, const std::string&)> walk = [&](const eng::GameObject& object,
                                                                               const std::string& path) {
      if (const auto* button = object.getComponent<ButtonBuyItem>()) {
        // A button with no cost label is treated as having an empty text, which ParseCost refuses,
        // so it is reported as well.
        const std::string cost = button->textCost ? std::string(button->textCost->text()) : std::string();
        if (!shop_items::ParseCost(cost))
          problems.push_back("template " + name + ", row " + path + " (codeItem " + std::to_string(button->codeItem) +
                             "): cost text \"" + cost + "\" is not a price in plain digits; the row sells nothing");
      }
      for (int i = 0; i < object.childCount(); ++i)
        walk(*object.child(i), path.empty() ? object.child(i)->name() : path + "/" + object.child(i)->name());
    };
    walk(*found.root, "");
  }
  return problems;
}
