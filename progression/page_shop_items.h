#pragma once
// The shop page: the player's keys, coins and best score, two tabs (single-use items and
// upgrades), the rows of both lists in the current language, and play, home and rank buttons.
// The back key goes home.
#include <vector>

#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

class PageShopItems : public eng::Behaviour {
 public:
  using LabelRef = eng::Ref<eng::Label>;
  LabelRef textKey, textCoin, textHighScore;
  eng::Ref<eng::GameObject> panelBuyItem, panelUpgrades;
  LabelRef textBuyItemA, textBuyItemB, textUpgradeA, textUpgradeB, textBuyCoins, textBuyKeys, textSingleUse,
      textPlay;
  std::vector<LabelRef> textBuy;
  LabelRef textHoverboard, textHoverboardNote, textChestBox, textChestBoxNote, textHeadStart, textHeadStartNote,
      textScoreBooster, textScoreBoosterNote;
  LabelRef textJetpack, textJetpackNote, textSuperSneaker, textSuperSneakerNote, textMagnet, textMagnetNote,
      textMultiplier, textMultiplierNote, textHoverbike, textHoverbikeNote, textHoverboardU, textHoverboardUNote;
  std::vector<eng::Ref<eng::GameObject>> listSingleItems;

  static PageShopItems* Current();

  void CallStart();
  void ChangeAllLanguage();
  void UpdateCoins();
  void UpdateKeys();
  void ButtonBuyItemClick();
  void ButtonUpgradesClick();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonRankClick();

  void awake() override;
  void onDestroy() override;
  void onEnable() override;
  void update() override;

 private:
  void showTab(bool buyItems);

  DialogBackKey backKey_;
};
