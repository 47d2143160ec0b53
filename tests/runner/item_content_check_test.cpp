// The load-time check of item templates: the game's own items pass, a broken one is named.
#include "runner/item_content_check.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "runner/item_information.h"
#include "tests/runner/barrier_test_world.h"

namespace {

using barrier_testing::ObstacleWorld;

TEST(ItemContent, TheGamesOwnItemsAndChunksPass) {
  ObstacleWorld w;
  // Comparing with an empty list, not a count, makes a failure print the problem texts themselves.
  EXPECT_EQ(CheckItemTemplates(w.world(), w.app().app().content().templateNames()), std::vector<std::string>{});
}

TEST(ItemContent, AnItemWithoutItsTriggerOrACoinWithoutItsLookIsNamed) {
  ObstacleWorld w;
  struct Case {
    const char* name;
    TypeItems kind;
    bool collider, trigger, child;
    const char* problem;  // empty: none
  };
  // SolidKey has a collider that is not a trigger, so it draws the same message as having none.
  // BareKey lacks the child just as BareCoin does, yet passes: the look is demanded of coins, not
  // of keys.
  const Case cases[] = {
      {"NoTrigger", TypeItems::key, false, false, true, "needs a trigger Collider"},
      {"SolidKey", TypeItems::key, true, false, true, "needs a trigger Collider"},
      {"BareCoin", TypeItems::coin, true, true, false, "a coin needs its look"},
      {"BareKey", TypeItems::key, true, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto root = w.world().newDetached(c.name);
    root->addComponent<ItemInformation>()->typeItem = c.kind;
    if (c.collider) root->addComponent<eng::Collider>()->isTrigger = c.trigger;
    if (c.child) w.world().adopt(w.world().newDetached("Mesh"), root.get());
    // The template has to be complete by here, since root is moved from and empty afterwards.
    w.world().addTemplate(std::move(root), c.name);
    // The world is shared by the cases, so only this case's name is passed; broken templates added
    // earlier stay out of the result.
    const std::vector<std::string> problems = CheckItemTemplates(w.world(), {c.name});
    if (*c.problem == '\0') {
      EXPECT_TRUE(problems.empty());
      continue;
    }
    // Stops the test before problems[0] is read from an empty list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(std::string("template ") + c.name), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
  }
}

}  // namespace
