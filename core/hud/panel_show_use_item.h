#pragma once
// The timer panel of one running power-up, under the run's panel container: a bar that empties as
// the power-up runs out, counted in fixed steps so that a pause freezes it. Panels stand in two
// columns (even slots left, odd slots right), one row per two slots; when one closes, the panels
// above it in its column move down a row.
#include <glm/glm.hpp>

#include "core/hub/modules.h"
#include "core/hub/type_items.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/game_object.h"
#include "engine/ui/picture.h"

class PanelShowUseItem : public eng::Behaviour {
 public:
  // Slot: column = slot mod 2 (0 left, 1 right), row = slot div 2.
  int numberSlot = 0;
  TypeItems codeItemNow = TypeItems::coin;
  // (minimum, maximum) duration in seconds.
  glm::vec2 timeUseItem{0.0f};
  // Duration of this use and the steps counted so far, in fixed steps.
  int totalTime = 0;
  int runTimeCool = 0;
  // The child "RunTime": its fill shows the share that is left.
  eng::Ref<eng::Picture> imgProgressBar;
  // Whether closing the panel also ends the power-up on the hero.
  bool handleContent = true;

  // Every panel under the run's panel container, in child order.
  template <class Visit>
  static void ForEachShown(Visit visit) {
    eng::GameObject* container = Modules::containMesItems.get();
    if (!container) return;
    for (int i = 0; i < container->childCount(); ++i)
      if (auto* panel = container->child(i)->getComponent<PanelShowUseItem>()) visit(*panel);
  }
  // The panel of that kind, null when none is shown.
  static PanelShowUseItem* Shown(TypeItems kind);
  // Ends every panel of that kind at the next fixed step, the power-up with it; false when none was shown.
  static bool CloseAll(TypeItems kind);

  // Height of a row in reference units; a panel's column comes from its template's anchors.
  static constexpr float rowHeight = 66.0f;
  static glm::vec3 SlotPosition(int slot);

  // A new duration drawn from timeUse (whole seconds) and the count started again.
  void ResetTime(glm::vec2 timeUse);
  // Ends the panel at the next fixed step; handle says whether the power-up ends with it.
  void RemovePanel(bool handle);
  void SetClosePanel();
  void DestroyPanel();

  void start() override;
  void fixedUpdate() override;
  // The slide into the panel's slot.
  void update() override;

 private:
  bool CountsThisStep() const;
  void EndPowerUpOnHero() const;
  void MoveDownOneRow();

  // The close animation is running and DestroyPanel is due.
  bool closing_ = false;
};
