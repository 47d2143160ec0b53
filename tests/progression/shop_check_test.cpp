// The load-time check of the shop's prices: the game's own rows pass; a cost text that is not
// plain digits is named with its template and row.
#include "progression/shop_check.h"

#include <gtest/gtest.h>

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "progression/buy_item.h"
#include "tests/runner/camera_test_content.h"
#include "tests/support/test_app.h"

namespace {

// The check goes through templates by name, not through scene objects, so a scene with a single
// empty object is enough to start the app.
const char* kScene = R"({"objects": [{"name": "Empty"}]})";

TEST(ShopContent, TheGamesShopRowsPassAndABrokenPriceIsNamed) {
  Modules::ResetAllValues();
  eng::testing::TestApp app(camera_testing::contentWithScene("ShopCheck", kScene), "ShopCheck");
  eng::World& world = app.world();
  EXPECT_EQ(CheckShopCosts(world, app.app().content().templateNames()), std::vector<std::string>{});

  // A thousands separator, no text at all, a leading space and a sign: each would need guessing or
  // trimming to be read as a price.
  const char* broken[] = {"1,500", "", " 500", "-500"};
  for (std::size_t i = 0; i < std::size(broken); ++i) {
    const char* cost = broken[i];
    SCOPED_TRACE(cost);
    // Templates added in earlier rounds stay in the world, so each round needs a name of its own.
    const std::string name = "BrokenShop" + std::to_string(i);
    auto root = world.newDetached(name);
    auto row = world.newDetached("Row2");
    auto price = world.newDetached("Cost");
    auto* label = price->addComponent<eng::Label>();
    label->setText(cost);
    auto* button = row->addComponent<ButtonBuyItem>();
    button->codeItem = 2;
    button->textCost = label;
    // Joined from the inside out, Cost into Row2 and then Row2 into the root, so each parent is
    // still held by its local variable when its child is handed over.
    world.adopt(std::move(price), row.get());
    world.adopt(std::move(row), root.get());
    world.addTemplate(std::move(root), name);
    // Only the new template is checked, so exactly one problem is expected, whatever the earlier
    // rounds left behind.
    const std::vector<std::string> problems = CheckShopCosts(world, {name});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("template " + name + ", row Row2 (codeItem 2)"), std::string::npos) << problems[0];
  }
  Modules::ResetAllValues();
}

}  // namespace
