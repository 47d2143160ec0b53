#pragma once
// The results page, plain for now: after a run it shows the run's score and coins (and a line
// when the run set a new best), from the menu the player's best and coins; the totals of keys and
// coins; play again and home, both back through the main page's reset.
#include "core/dialogs/dialog_back_key.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

class PageAchievement : public eng::Behaviour {
 public:
  eng::Ref<eng::Label> textKey, textCoin;            // the player's totals
  eng::Ref<eng::Label> textHighScore, textHighCoin;  // the score and coins shown
  eng::Ref<eng::Label> textPlay, textScore;
  eng::Ref<eng::GameObject> panelNewBest;
  eng::Ref<eng::Label> textNewBest;
  bool newBest = false;  // the result shown beat the best score the run started with

  void CallStart();
  void ChangeAllLanguage();
  void ButtonPlayClick();
  void ButtonGoHomeClick();

  void onEnable() override;
  void update() override;

 private:
  DialogBackKey backKey_;
};
