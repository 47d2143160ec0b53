// A swipe that could not run when it came is kept and tried again whenever a move completes.
#include "core/hub/modules.h"
#include "runner/hero_controller.h"

void HeroController::AutoControlLast() {
  if (Modules::statusGame != StatusGame::play) return;
  // The move that starts clears the queue; one that is refused queues itself again.
  switch (addMoreMove) {
    case 1:
      if (numberLaneOld != -1) MoveLeft(true);
      break;
    case 2:
      if (numberLaneOld != 1) MoveRight(true);
      break;
    case 3: MoveUp(true); break;
    case 4: MoveDown(true); break;
    default: break;
  }
}
