/*
 * Finds timer panels by walking the direct children of Modules::containMesItems; both queries
 * share that walk and differ only in what they do to a match.
 */
#include "runner/power_up_panels.h"

#include "core/modules.h"
#include "core/panel_show_use_item.h"
#include "engine/scene/game_object.h"

namespace power_up_panels {
namespace {
template <class Visit>
bool forEachOf(TypeItems kind, Visit visit) {
  eng::GameObject* panels = Modules::containMesItems.get();
  // Without a container there are no panels, so Shown and Close both answer false.
  if (!panels) return false;
  bool found = false;
  for (int i = 0; i < panels->childCount(); ++i) {
    auto* panel = panels->child(i)->getComponent<PanelShowUseItem>();
    if (!panel || panel->codeItemNow != kind) continue;
    found = true;
    visit(*panel);
  }
  return found;
}
}  // namespace

bool Shown(TypeItems kind) {
  return forEachOf(kind, [](PanelShowUseItem&) {});
}

bool Close(TypeItems kind) {
  return forEachOf(kind, [](PanelShowUseItem& panel) { panel.RemovePanel(true); });
}

}  // namespace power_up_panels
