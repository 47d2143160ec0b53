// The thumbnail lists: rows built one a fixed step in catalogue order, each a copy of the row
// template with the entry's model (a hero idling, a board that turns while its row is marked) and
// its sale badge, the row of the code looked at marked and the list scrolled to it.
#include <glm/gtc/quaternion.hpp>

#include "core/behaviours/change_image_click.h"
#include "core/behaviours/rotate_z_models.h"
#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_list.h"
#include "progression/catalogue.h"
#include "progression/page_construct_hero.h"
#include "runner/hero_controller.h"
#include "runner/skis_controller.h"

namespace {

// Where a board thumbnail rests, and turns from.
constexpr glm::vec3 kBoardThumbAngles{50.0f, -215.0f, -10.0f};

}  // namespace

void PageConstructHero::LoadListHero() { startList(true); }
void PageConstructHero::LoadListSkis() { startList(false); }

// Only clears and arms the list; the rows are built by fixedUpdate. Calling it in the middle of a
// load is a restart: the counter returns to 0 and the rows are made again from the first entry.
// The chosen index also returns to 0, so a code that matches no row leaves the list scrolled to
// its first position.
void PageConstructHero::startList(bool heroes) {
  eng::GameObject* content = (heroes ? contentHero : contentSkis).get();
  // The old rows go before the counter restarts, or the new ones would be added after them as
  // duplicates.
  if (content) gameObject().world().destroyChildren(content);
  (heroes ? mesLoadListHero : mesLoadListSkis) = true;
  (heroes ? runLoadListHero : runLoadListSkis) = 0;
  (heroes ? indexChooseHero : indexChooseSkis) = 0;
}

// Advances both lists independently, at most one row each per step, which spreads the cost of
// cloning models. With 3 entries, the steps add rows 0, 1 and 2; the third raises the counter to 3
// and finishes the load in that same step. An empty list finishes on its first step without a row.
void PageConstructHero::fixedUpdate() {
  auto step = [&](bool heroes, bool& loading, int& next, std::size_t count) {
    if (!loading) return;
    if (std::size_t(next) < count) addRow(heroes, next++);
    if (std::size_t(next) < count) return;
    loading = false;
    // Scrolling waits for the last row because addRow finds the chosen index only when it reaches
    // the matching entry.
    scrollTo((heroes ? contentHero : contentSkis).get(), heroes ? valueScrollHero : valueScrollSkis,
             heroes ? indexChooseHero : indexChooseSkis);
  };
  step(true, mesLoadListHero, runLoadListHero, Modules::listHeroUse.size());
  step(false, mesLoadListSkis, runLoadListSkis, Modules::listSkisUse.size());
}

void PageConstructHero::addRow(bool heroes, int index) {
  eng::GameObject* content = (heroes ? contentHero : contentSkis).get();
  const eng::Template& rowTemplate = heroes ? itemTempHero : itemTempSkis;
  // Without a content object or row template nothing is built, but the caller has already moved
  // its counter on, so the load still comes to an end.
  if (!content || !rowTemplate) return;
  const eng::Template& entry = (heroes ? Modules::listHeroUse : Modules::listSkisUse)[std::size_t(index)];
  HeroController* hero = heroes ? catalogue::HeroOf(entry) : nullptr;
  SkisController* skis = heroes ? nullptr : catalogue::SkisOf(entry);
  const std::string& code = heroes ? hero->idHero : skis->idSkis;

  eng::World& world = gameObject().world();
  eng::GameObject* row = world.instantiate(rowTemplate, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), content);
  auto* click = row->getComponent<ChangeImageClick>();
  if (click) click->codeObject = code;

  const glm::vec3 angles = heroes ? glm::vec3(0.0f, 180.0f, 0.0f) : kBoardThumbAngles;
  eng::GameObject* model = world.instantiate(entry, heroes ? pointShowThumHero : pointShowThumSkis,
                                             glm::quat(glm::radians(angles)), row);
  // Set again as local angles, so the pose relative to the row is exactly this one, however
  // instantiate applied the rotation it was given.
  model->transform().setLocalEulerAngles(angles);
  model->transform().setLocalScale(heroes ? scaleShowThumHero : scaleShowThumSkis);
  Modules::SetLayer(model, "Hero", true);
  if (heroes) {
    HeroController* copy = model->getComponent<HeroController>();
    copy->SetupShowMenu(2);
    copy->CallAniMenu(copy->aniIdleMenu, 1.0f, true);
  } else {
    auto* turn = model->addComponent<RotateZModels>();
    // Must come after the angles are set, since the turn's origin is read back from the transform.
    turn->originAngle = model->transform().eulerAngles();
  }

  // The badge is looked for only on the row's first child; if that has no picture, the row goes
  // without one.
  if (row->childCount() > 0)
    if (auto* badge = row->child(0)->getComponent<eng::Picture>())
      showBadge(badge, heroes ? hero->iconSale : skis->iconSale);

  const bool looked = code == (heroes ? codeHeroChoose : codeSkisChoose);
  if (looked) (heroes ? indexChooseHero : indexChooseSkis) = index;
  // Both looks are set explicitly, so a new row does not depend on the look the template was saved
  // with.
  if (click) looked ? click->OpenImageFront() : click->CloseImageFront();
}

void PageConstructHero::ResetButtonListHero(std::string codeActive) { highlightRows(contentHero.get(), codeActive); }
void PageConstructHero::ResetButtonListSkis(std::string codeActive) { highlightRows(contentSkis.get(), codeActive); }

// Only closes the rows with other codes. The row of codeActive is left as it is, so it must be
// opened elsewhere, as addRow does for a new row.
void PageConstructHero::highlightRows(eng::GameObject* content, const std::string& codeActive) {
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i)
    if (auto* click = content->child(i)->getComponent<ChangeImageClick>(); click && click->codeObject != codeActive)
      click->CloseImageFront();
}

void PageConstructHero::scrollTo(eng::GameObject* content, const std::vector<float>& positions, int index) {
  // The positions are a table indexed by row. With 5 positions, index 5 is out of range and the
  // scroll stays where it was.
  if (!content || index < 0 || std::size_t(index) >= positions.size()) return;
  // The search starts at the parent and climbs, so the nearest enclosing scroll list is the one
  // moved.
  for (eng::GameObject* up = content->parent(); up; up = up->parent())
    if (auto* list = up->getComponent<eng::ScrollList>()) {
      list->setHorizontalNormalizedPosition(positions[std::size_t(index)]);
      return;
    }
}
