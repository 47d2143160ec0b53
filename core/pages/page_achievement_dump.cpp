/*
 * Turns the live results page into a JSON object by reading the scene rather than the data behind
 * it. DumpResults collects the page's flags and calls board once per ranking list, and board reads
 * each row's labels through textOf. Nothing here changes the page.
 */
#include "core/pages/page_achievement_dump.h"

#include <string>

#include "core/hub/modules.h"
#include "core/pages/page_achievement.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"

namespace {

// A missing child or label gives an empty string, so the row still appears in the dump.
std::string textOf(const eng::GameObject& row, std::string_view child) {
  const eng::GameObject* at = row.findChild(child);
  const auto* label = at ? at->getComponent<eng::Label>() : nullptr;
  return label ? std::string(label->text()) : std::string();
}

// Loading and built can both be true, since a failed country or world load brings the loading
// panel back while the old list stays.
eng::Json board(const eng::Ref<eng::GameObject>& loading, const eng::Ref<eng::GameObject>& built) {
  eng::Json rows = eng::Json::array();
  const eng::GameObject* content = built ? built->findDescendant("Content") : nullptr;
  for (int i = 0; content && i < content->childCount(); ++i) {
    const eng::GameObject& row = *content->child(i);
    if (!row.activeSelf()) continue;
    const auto* ground = row.getComponent<eng::Picture>();
    rows.push_back({{"index", textOf(row, "Index")},
                    {"name", textOf(row, "Name")},
                    {"score", textOf(row, "Score")},
                    {"lined", ground && ground->color() == Modules::colorListLine}});
  }
  return {{"loading", loading && loading->activeSelf()}, {"built", bool(built)}, {"rows", rows}};
}

}  // namespace

// Current is non-null only when containAchievement is set, which is why the root is used below
// without a test.
eng::Json DumpResults() {
  const PageAchievement* page = PageAchievement::Current();
  if (!page) return nullptr;
  const auto* picture = page->doubleCoin ? page->doubleCoin->gameObject().getComponent<eng::Picture>() : nullptr;
  const std::string hero = page->HeroShown();
  return {
      {"shown", Modules::containAchievement->activeInHierarchy()},
      {"statusPost", page->statusPost},
      {"country", board(page->panelLoadingC, page->panelTopCountry)},
      {"world", board(page->panelLoadingB, page->panelTopWorld)},
      {"race", board(page->panelLoadingD, page->panelTopMultiplayer)},
      {"hero", hero.empty() ? eng::Json(nullptr) : eng::Json(hero)},
      {"rewardOpen", page->RewardOpen()},
      {"doubleCoin",
       {{"clickable", page->doubleCoin && page->doubleCoin->interactable()},
        {"color", picture && picture->color() == page->colorBlinkCoinB ? "B" : "A"}}},
  };
}
