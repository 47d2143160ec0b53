#include "progression/progression_dump.h"

#include "progression/challenge_controller.h"
#include "progression/missions_controller.h"

namespace {
// Before the main page is loaded there is no dialog; the members are there, all null.
eng::Json noDialog(std::initializer_list<const char*> extra) {
  eng::Json out = {{"state", nullptr}, {"answers", nullptr}, {"refused", nullptr}, {"button", nullptr}, {"panel", nullptr}};
  for (const char* member : extra) out[member] = nullptr;
  return out;
}
}  // namespace

void AddProgressionDump(eng::StateDump& dump) {
  dump.addSection("missions", [] {
    const MissionsController* dialog = MissionsController::Current();
    return dialog ? dialog->Dump() : noDialog({"require", "result"});
  });
  dump.addSection("challenge", [] {
    const ChallengeController* dialog = ChallengeController::Current();
    return dialog ? dialog->Dump() : noDialog({"word"});
  });
}
