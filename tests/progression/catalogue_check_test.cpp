// A broken catalogue entry is named with its template and left out; the rest of the catalogue
// stays as it was, in its order.
#include <gtest/gtest.h>

#include "core/hub/item_add_hero.h"
#include "engine/scene/world.h"
#include "progression/catalogue.h"
#include "runner/skis_controller.h"
#include "tests/runner/hero_fixture.h"

namespace {

TEST(CatalogueCheck, BrokenEntriesAreNamedAndLeftOut) {
  hero_testing::HeroRun run;
  eng::World& world = run.world();
  // A copy of a good entry, changed by `change`, under a name of its own.
  auto broken = [&](const char* from, const char* name, auto change) {
    // The change is made on a fresh instance, so the template it was copied from stays good for
    // later entries.
    eng::GameObject* copy = world.instantiate(world.findTemplate(from), glm::vec3(0.0f));
    change(*copy);
    return eng::Template{copy, name};
  };
  // An object with no component added, for the entry that lacks a HeroController.
  auto bare = [&](const char* name) { return eng::Template{world.createObject(name), name}; };

  // Sound entries stand first and last, so the test sees both what is dropped between them and
  // that the order holds. Hero001 comes before SameCode, which is why the copy is the one refused
  // for code 001. Fractional and NoJumpClip are both copies of Hero002, and each is expected to
  // give just its own problem.
  std::vector<eng::Template> heroes{
      world.findTemplate("Hero001"),
      bare("NoController"),
      broken("Hero002", "SameCode", [](eng::GameObject& o) { o.getComponent<HeroController>()->idHero = "001"; }),
      broken("Hero002", "Fractional", [](eng::GameObject& o) { o.getComponent<HeroController>()->costHero = 10.5f; }),
      broken("Hero002", "NoJumpClip", [](eng::GameObject& o) { o.getComponent<HeroController>()->aniJumpSkis.clear(); }),
      world.findTemplate("Hero003"),
  };
  std::vector<eng::Template> boards{
      world.findTemplate("Skis001"),
      broken("Skis002", "Negative", [](eng::GameObject& o) { o.getComponent<SkisController>()->costSkis = -1.0f; }),
      broken("Skis002", "NoAttachment",
             [](eng::GameObject& o) { o.getComponent<ItemAddHero>()->setupItem[0].codeBody = "N02"; }),
      broken("Skis003", "SameBoard", [](eng::GameObject& o) { o.getComponent<SkisController>()->idSkis = "001"; }),
      world.findTemplate("Skis004"),
  };
  // Both lists are changed in place, while the returned problems are compared in exact order:
  // heroes first, then boards, each in the order of its list. Each broken entry gives one line,
  // starting with its template's name.
  const std::vector<std::string> problems = catalogue::CheckAndKeepSound(heroes, boards);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "NoController: a hero template needs a HeroController",
                          "SameCode: the hero code \"001\" is taken by another hero",
                          "Fractional: costHero must be a whole number of coins, 0 or more",
                          "NoJumpClip: no clip in aniJumpSkis",
                          "Negative: costSkis must be a whole number of coins, 0 or more",
                          "NoAttachment: no attachment (ItemAddHero) for the hero body \"N01\"",
                          "SameBoard: the board code \"001\" is taken by another board",
                      }));
  // The sizes are asserted before index 1 is read, since a shorter list would make that read out
  // of range.
  ASSERT_EQ(heroes.size(), 2u);
  EXPECT_EQ(heroes[1].name, "Hero003");
  ASSERT_EQ(boards.size(), 2u);
  EXPECT_EQ(boards[1].name, "Skis004");
}

}  // namespace
