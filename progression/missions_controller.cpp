/*
 * Binds the shared daily goal dialog to the hub's mission values and draws a mission's requirement
 * and reward. Goal hands the base class references to the hub's own strings and flags, so a write
 * through them lands in the hub. SetValueContent turns a mission text into two icons and two
 * counts, and Dump reads those counts back beside the run panel's label.
 */
#include "progression/missions_controller.h"

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "progression/daily_progress.h"

namespace {
MissionsController* gCurrent = nullptr;

std::string labelText(const modules_types::LabelRef& label) { return label ? label->text() : std::string(); }
}  // namespace

ENG_REGISTER(MissionsController) {
  DailyGoalDialog::Describe(c);
  c.field("iconRequire", &MissionsController::iconRequire)
      .field("iconResult", &MissionsController::iconResult)
      .field("numRequire", &MissionsController::numRequire)
      .field("numResult", &MissionsController::numResult);
  // Both dialogs' controllers sit on the main page, so their apply buttons bind to names of their own.
  c.method("ButtonApplyCancelMissions", &DailyGoalDialog::ButtonApplyCancelClick);
  c.method("GetNewMissions", &MissionsController::GetNewMissions)
      .method("GetValueMissions", &MissionsController::GetValueMissions);
}

void MissionsController::awake() { gCurrent = this; }
void MissionsController::onDestroy() {
  // An older instance destroyed after a newer one awoke must not clear the newer one's pointer.
  if (gCurrent == this) gCurrent = nullptr;
}
MissionsController* MissionsController::Current() { return gCurrent; }

// The values fill DailyGoal by position, so their order must follow its fields; swapping use and
// fresh would still compile.
DailyGoal MissionsController::Goal() const {
  return {Modules::dataMissionsUse,  Modules::dataMissionsNew,   Modules::dataMissionsOld, Modules::newMissions,
          Modules::autoGetMissions,  &Modules::SaveDataMissions, &Modules::ResetMissions,  Modules::linkGetMissions,
          "MissionsQorvik",          "GetMissions.php",          &daily_answer::CheckMission, AllLanguages::menuMissions,
          AllLanguages::menuTitleMissions, AllLanguages::menuNoteMissions, AllLanguages::menuNoMissions};
}

// Only checked text reaches here, so every index is in range.
void MissionsController::SetValueContent(const std::string& data) {
  // Fields 2 to 5 are pickup index, count, reward kind and amount: 2, 15, 1 and 500 show
  // listMissions[2].icon, "x15", listIconBonus[1] and "x500".
  const std::vector<std::string> f = daily_answer::Split(data, ';');
  if (iconRequire) iconRequire->setSprite(Modules::listMissions[std::size_t(Modules::IntParseFast(f[2]))].icon);
  if (numRequire) numRequire->setText("x" + f[3]);
  if (iconResult) iconResult->setSprite(Modules::listIconBonus[std::size_t(Modules::IntParseFast(f[4]))]);
  if (numResult) numResult->setText("x" + f[5]);
}

eng::Json MissionsController::Dump() const {
  eng::Json out = DumpState();
  out["require"] = labelText(numRequire);
  out["result"] = labelText(numResult);
  const eng::GameObject* panel = Modules::panelMissions.get();
  const eng::Label* label = daily_progress::MissionsCountLabel(panel);
  // A hidden run panel is reported as null, so a stale count is not mistaken for one on screen.
  out["panel"] = panel && panel->activeInHierarchy() && label ? eng::Json(label->text()) : eng::Json(nullptr);
  return out;
}
