/*
 * Gathers the run's on-screen panels, boost buttons, effects and high-score marker into one JSON
 * object. DumpPanels calls a helper for each group, and the helpers read the live scene objects
 * through Modules or the current main page without changing them. A missing container, page or
 * label gives an empty list, object or text instead of an error, so the keys DumpPanels writes are
 * there either way.
 */
#include "core/hud/panels_dump.h"

#include "core/hud/button_item_buy.h"
#include "core/hub/modules.h"
#include "core/hud/panel_show_use_item.h"
#include "core/pages/page_main_game.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace {

eng::Json timers() {
  eng::Json list = eng::Json::array();
  PanelShowUseItem::ForEachShown([&](const PanelShowUseItem& panel) {
    const eng::Label* number = nullptr;
    if (eng::GameObject* n = panel.gameObject().findChild("Number")) number = n->getComponent<eng::Label>();
    // The bar is looked up in the panel's start, so a panel dumped before that, or one without a
    // bar, reads as full with a fill of 1.
    list.push_back({{"kind", eng::FieldTraits<TypeItems>::dump(panel.codeItemNow)},
                    {"slot", panel.numberSlot},
                    {"fill", panel.imgProgressBar ? panel.imgProgressBar->fillAmount() : 1.0f},
                    {"totalTime", panel.totalTime},
                    {"runTimeCool", panel.runTimeCool},
                    {"number", number ? number->text() : std::string()},
                    {"y", panel.transform().localPosition().y}});
  });
  return list;
}

eng::Json boosts() {
  eng::Json list = eng::Json::array();
  eng::GameObject* container = Modules::containButtonBuy.get();
  if (!container) return list;
  for (int i = 0; i < container->childCount(); ++i) {
    eng::GameObject* object = container->child(i);
    const auto* button = object->getComponent<ButtonItemBuy>();
    // Children that are not boost buttons are left out, so a place in this list need not match the
    // child index.
    if (!button) continue;
    const eng::Label* number = nullptr;
    if (eng::GameObject* n = object->findChild("Number")) number = n->getComponent<eng::Label>();
    const eng::Picture* lock = nullptr;
    if (eng::GameObject* l = object->findChild("IconLock")) lock = l->getComponent<eng::Picture>();
    // "locked" reads the enabled flag of the lock's picture, the one ShowLock sets. "shown" is the
    // button's own active flag, so a button under a hidden container can still read true.
    list.push_back({{"code", button->codeItem},
                    {"number", number ? number->text() : std::string()},
                    {"locked", lock && lock->enabled()},
                    {"shown", object->activeSelf()},
                    {"y", object->transform().localPosition().y}});
  }
  return list;
}

// The texts of the "+N" effects still standing over `parent`.
eng::Json effectTexts(const eng::GameObject* parent) {
  eng::Json texts = eng::Json::array();
  if (!parent) return texts;
  // The label sits on a child of each effect, not on the effect itself. Children without that
  // label are skipped, which also keeps them out of the "effects" count in DumpPanels.
  for (int i = 0; i < parent->childCount(); ++i) {
    const eng::GameObject* text = parent->child(i)->findChild("TextXPoint");
    const auto* label = text ? text->getComponent<eng::Label>() : nullptr;
    if (label) texts.push_back(label->text());
  }
  return texts;
}

// The menu counters' "+N" effects, by counter.
eng::Json counterEffects() {
  const PageMainGame* page = PageMainGame::Current();
  // Without a page the object has no keys at all, while a page whose counter parent is unset gives
  // an empty array under that key.
  if (!page) return eng::Json::object();
  return {{"skis", effectTexts(page->parentSkis.get())}, {"keys", effectTexts(page->parentKey.get())}};
}

// The high-score marker: whether it is up, whom it names, and the distance label that belongs to it.
eng::Json marker() {
  const eng::GameObject* panel = Modules::panelHighScoreNow.get();
  const eng::Label* distance = Modules::textHighScore.get();
  // Who the marker names: the next player to beat, or the "high score" title.
  const eng::GameObject* title = panel ? panel->findChild("TextHighScore") : nullptr;
  const eng::Label* name = title ? title->getComponent<eng::Label>() : nullptr;
  // Both flags take the parents into account, so a marker under a hidden parent reads false even
  // when its own flag is on. The panel and the distance label are separate references in Modules,
  // hence a flag for each.
  return {{"shown", panel && panel->activeInHierarchy()},
          {"distance", distance ? distance->text() : std::string()},
          {"distanceShown", distance && distance->gameObject().activeInHierarchy()},
          {"name", name ? name->text() : std::string()}};
}

}  // namespace

eng::Json DumpPanels() {
  eng::Json shown = timers();
  // The size is taken before the list is moved into the result, since the moved list can no longer
  // be relied on for it.
  const std::size_t count = shown.size();
  return {{"count", count},
          {"timers", std::move(shown)},
          {"boosts", boosts()},
          {"effects", effectTexts(Modules::containEffectAddPoint.get()).size()},
          {"counterEffects", counterEffects()},
          {"marker", marker()},
          {"guideShown", Modules::panelGameGuide && Modules::panelGameGuide->activeInHierarchy()}};
}
