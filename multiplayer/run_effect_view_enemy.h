#pragma once
// The opponent view panel (panelViewEnemy) as the race needs it now: the result of a race,
// counted once, shown with the race message, and after a moment the run banked and the game
// reset. The live picture and the result box come later.
#include "engine/scene/behaviour.h"

class RunEffectViewEnemy final : public eng::Behaviour {
 public:
  bool statusRun = false;
  bool mesWin = true;

  void ResetView();
  void StartView(bool gameWin);
  // The result has been seen: the run is banked and the menu comes back.
  void FinishRace();
};
