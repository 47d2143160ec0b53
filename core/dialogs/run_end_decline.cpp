/*
 * Chooses where a declined run goes by bonusFirst alone: at its default of 0 the bonus comes
 * first, from 1 on HandleGameOver runs.
 */
#include "core/dialogs/run_end_decline.h"

#include "core/hub/modules.h"

namespace run_end {

void Decline() {
  if (Modules::bonusFirst >= 1)
    Modules::HandleGameOver();
  else
    Modules::ShowBonusFirst();
}

}  // namespace run_end
