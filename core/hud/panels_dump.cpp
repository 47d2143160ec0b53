#include "core/hud/panels_dump.h"

#include "core/hud/button_item_buy.h"
#include "core/hub/modules.h"
#include "core/hud/panel_show_use_item.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace {

eng::Json timers() {
  eng::Json list = eng::Json::array();
  PanelShowUseItem::ForEachShown([&](const PanelShowUseItem& panel) {
    const eng::Label* number = nullptr;
    if (eng::GameObject* n = panel.gameObject().findChild("Number")) number = n->getComponent<eng::Label>();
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
    if (!button) continue;
    const eng::Label* number = nullptr;
    if (eng::GameObject* n = object->findChild("Number")) number = n->getComponent<eng::Label>();
    const eng::Picture* lock = nullptr;
    if (eng::GameObject* l = object->findChild("IconLock")) lock = l->getComponent<eng::Picture>();
    list.push_back({{"code", button->codeItem},
                    {"number", number ? number->text() : std::string()},
                    {"locked", lock && lock->enabled()},
                    {"shown", object->activeSelf()},
                    {"y", object->transform().localPosition().y}});
  }
  return list;
}

// The "+N" effects over the run that are still there.
int effects() {
  eng::GameObject* container = Modules::containEffectAddPoint.get();
  int count = 0;
  if (container)
    for (int i = 0; i < container->childCount(); ++i) count += container->child(i)->findChild("TextXPoint") ? 1 : 0;
  return count;
}

}  // namespace

eng::Json DumpPanels() {
  eng::Json shown = timers();
  const std::size_t count = shown.size();
  return {{"count", count}, {"timers", std::move(shown)}, {"boosts", boosts()}, {"effects", effects()}};
}
