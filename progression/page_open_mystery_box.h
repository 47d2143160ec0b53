#pragma once
// The mystery box page: one box at a time, opened with a tap (a burst, the glow, the prize and
// its description half a second in), the prize granted and saved at once; the next tap shows the
// next box, or leaves for the results or the shop, whichever opened the page. Taps are ignored
// for a second after the opening tap. The back key taps.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

// On each prize template: its kind, the index of its name and description texts, and the range
// its amount is drawn from.
class ItemBonusInformation : public eng::Behaviour {
 public:
  int codeItem = 0;
  int indexInfo = 0;
  glm::vec2 valueItem{0.0f, 0.0f};
};

class PageOpenMysteryBox : public eng::Behaviour {
 public:
  using ObjectRef = eng::Ref<eng::GameObject>;
  using LabelRef = eng::Ref<eng::Label>;
  std::vector<eng::Template> listItemBonus;  // coins, keys, hoverboards, head starts, score boosters
  ObjectRef containItemBonus;
  eng::Template mysteryBox, effectExplosion, effectAura;
  LabelRef textKey, textCoin, textBox, textStatus, textTitleItem, textNoteItem;
  float timeCreateItem = 0.5f;

  static PageOpenMysteryBox* Current();

  void CallStart();
  void TapScene();
  void CreateItemBonus();
  void AllowClickTap();
  void DestroyBox();

  bool OpenDone() const { return openDone; }
  bool AllowTap() const { return allowTap; }
  // The prize shown (its template's kind and the amount granted), or kind -1 before one is.
  int PrizeKind() const { return prizeKind_; }
  int PrizeAmount() const { return prizeAmount_; }

  void awake() override;
  void onDestroy() override;
  void update() override;

 private:
  void updateCounters();
  void leave();

  bool openDone = false;
  bool allowTap = true;
  ObjectRef mysteryBoxUse, effectAuraUse, itemBonus;
  int prizeKind_ = -1;
  int prizeAmount_ = 0;
};
