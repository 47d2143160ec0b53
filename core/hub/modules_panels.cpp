// The hub's run panels: one timer panel per running power-up, the "+N" effects, and the lock on
// the head-start buttons.
#include <algorithm>
#include <vector>

#include "core/hud/button_item_buy.h"
#include "core/hub/modules.h"
#include "core/hud/panel_show_use_item.h"
#include "engine/anim/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace {

// Takes a null object or one without a Label and does nothing, so the result of findChild can be
// passed straight in.
void setText(eng::GameObject* object, const std::string& text) {
  if (auto* label = object ? object->getComponent<eng::Label>() : nullptr) label->setText(text);
}

// The first free slot: with boosts owned the left column stays free for their buttons, so only
// odd slots count.
int freeSlot() {
  std::vector<int> used;
  PanelShowUseItem::ForEachShown([&](const PanelShowUseItem& panel) { used.push_back(panel.numberSlot); });
  const bool boostsOwned = Modules::totalHeadStart != 0 || Modules::totalScoreBooster != 0;
  // Answered before the maximum is taken, because max_element on an empty list has no element to
  // read.
  if (used.empty()) return boostsOwned ? 1 : 0;
  // Two past the highest used slot leaves a free candidate for either step. With boosts owned and
  // 1 and 3 used, the loop tries 1, 3 and 5 and gives 5; without boosts and with 0 and 1 used, it
  // gives 2.
  const int last = *std::max_element(used.begin(), used.end()) + 2;
  for (int s = boostsOwned ? 1 : 0; s <= last; s += boostsOwned ? 2 : 1)
    if (std::find(used.begin(), used.end(), s) == used.end()) return s;
  return last;
}

}  // namespace

// An item whose panel is already shown gets its time restarted on that panel; otherwise a new
// panel is cloned into the first free slot. Without the container or the template for that slot,
// no panel is made.
void Modules::SetPanelShowItem(TypeItems codeItem, const std::string& icon) {
  eng::GameObject* container = containMesItems.get();
  if (!container) return;
  if (PanelShowUseItem* shown = PanelShowUseItem::Shown(codeItem)) {
    if (auto* animator = shown->gameObject().getComponent<eng::Animator>()) {
      // Both triggers are cleared first, so a close still pending from the old time cannot shut
      // the panel that is being opened again.
      animator->resetTrigger("TriOpen");
      animator->resetTrigger("TriClose");
      animator->setTrigger("TriOpen");
    }
    shown->ResetTime(GetTimeItemUse(codeItem));
    return;
  }

  const int slot = freeSlot();
  // Even slots use the left template and odd ones the right, which is why freeSlot steps by two to
  // stay in the right column.
  const ObjectRef& original = slot % 2 == 0 ? panelShowEatItemsLeft : panelShowEatItemsRight;
  if (!original) return;
  eng::GameObject* panelObject =
      container->world().instantiate(*original, PanelShowUseItem::SlotPosition(slot), glm::quat(1, 0, 0, 0), container);
  auto* panel = panelObject->addComponent<PanelShowUseItem>();
  // freeSlot reads this number from the shown panels, so it must be set for the next panel to
  // avoid this place.
  panel->numberSlot = slot;
  panel->codeItemNow = codeItem;
  panel->timeUseItem = GetTimeItemUse(codeItem);

  if (eng::GameObject* iconObject = panelObject->findChild("Icon"))
    if (auto* picture = iconObject->getComponent<eng::Picture>()) picture->setSprite(icon);
  if (eng::GameObject* bar = panelObject->findChild("RunTime"))
    if (auto* picture = bar->getComponent<eng::Picture>()) picture->setFillAmount(1.0f);
  // A hoverboard panel counts the boards left after this one.
  setText(panelObject->findChild("Number"),
          codeItem == TypeItems::hoverboard ? std::to_string(totalSkis - 1) : std::string());
  if (auto* animator = panelObject->getComponent<eng::Animator>()) animator->setTrigger("TriOpen");
}

// The effect lives under parent and is handed to the world for destruction with timeDestroy as the
// delay, so the caller has nothing to clean up.
void Modules::ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, eng::GameObject* parent, float timeDestroy) {
  if (!panelEffectAddPoint || !parent) return;
  eng::World& world = parent->world();
  eng::GameObject* effect = world.instantiate(*panelEffectAddPoint, location, glm::quat(1, 0, 0, 0), parent);
  setText(effect->findChild("TextXPoint"), "+" + std::to_string(pointAdd));
  world.destroy(effect, timeDestroy);
}

// The flag is stored before the container is looked up, so it holds even when there are no buttons
// to update. A call with the current value changes no button.
void Modules::SetAllowHoverbike(bool valueSet) {
  if (allowUseHoverbike == valueSet) return;
  allowUseHoverbike = valueSet;
  eng::GameObject* container = containButtonBuy.get();
  if (!container) return;
  // Buttons for other items share this container, so each child is checked for the headStart code;
  // the lock is the opposite of the permission.
  for (int i = 0; i < container->childCount(); ++i)
    if (auto* button = container->child(i)->getComponent<ButtonItemBuy>(); button && button->codeItem == "headStart")
      button->ShowLock(!valueSet);
}
