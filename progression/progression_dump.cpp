#include "progression/progression_dump.h"

#include "progression/challenge_controller.h"
#include "progression/missions_controller.h"

void AddProgressionDump(eng::StateDump& dump) {
  dump.addSection("missions", [] {
    const MissionsController* dialog = MissionsController::Current();
    return dialog ? dialog->Dump() : eng::Json(nullptr);
  });
  dump.addSection("challenge", [] {
    const ChallengeController* dialog = ChallengeController::Current();
    return dialog ? dialog->Dump() : eng::Json(nullptr);
  });
}
