#pragma once
// A pre-run boost button, shown at the start of a live run while the player owns boosts: a head
// start (a hoverbike ride, allowed only with nothing overhead) or a score booster (the multiplier
// one higher). Each press spends one from the saved stock; the button closes with the last one.
#include <string>

#include "engine/scene/behaviour.h"

class ButtonItemBuy : public eng::Behaviour {
 public:
  // "headStart" or "scoreBooster".
  std::string codeItem;

  void ClickButton();
  // The other boost buttons drop to the floor of their container (into the place this one leaves).
  void AddForeDown();
  // Ends the tutorial's last step: the hero hides the guide and the missions come up.
  void RemoveGuide();

  // The lock over a head start that cannot be used now: the picture of "IconLock" and its children.
  void ShowLock(bool locked);
  void ShowNumber(int total);

  // The drop of AddForeDown.
  void update() override;

 private:
  void UseHeadStart();
  void UseScoreBooster();
  // The tutorial's last step is the head start; true when the press may go on to spend one.
  bool PassGuide();
  void Close();

  bool dropping_ = false;
};
