#pragma once
// A single-use row of the shop: the row shows the player's total (or "use right now" for the
// mystery box); its buy button pays the price written in the row's cost text for one more, up to
// the item's cap, or pays for a mystery box and opens it at once.
#include <glm/glm.hpp>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "localisation/all_languages.h"

class BuyItemController : public eng::Behaviour {
 public:
  int codeItem = 0;
  eng::Ref<eng::Label> textTotal;

  void LoadDataNow();
};

class ButtonBuyItem : public eng::Behaviour {
 public:
  int codeItem = 0;
  eng::Ref<eng::Label> textCost, textNote, textCoin;
  glm::vec4 colorNotCoin{1.0f, 0.0f, 0.0f, 1.0f};

  void start() override;
  void ButtonClick();
  void ReturnValueTotal();

 private:
  void showError(const AllLanguages::Texts& text);
  void buyMysteryBox(int price);

  glm::vec4 originColorNote{1.0f};
};
