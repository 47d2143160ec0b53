/*
 * Supplies the challenge side of the shared goal dialog: Goal() hands DailyGoalDialog the hub's
 * challenge state, script, answer check and texts, and SetValueContent draws the word. The base
 * class runs the download, offer and accept steps and calls back into these two. Current() returns
 * the controller that awoke last, and Dump adds the shown word and the panel's letters to the base
 * state.
 */
#include "progression/challenge_controller.h"

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"

namespace {
ChallengeController* gCurrent = nullptr;
}  // namespace

ENG_REGISTER(ChallengeController) {
  DailyGoalDialog::Describe(c);
  c.field("textValueText", &ChallengeController::textValueText);
  // Both dialogs' controllers sit on the main page, so their apply buttons bind to names of their own.
  c.method("ButtonApplyCancelChallenge", &DailyGoalDialog::ButtonApplyCancelClick);
  c.method("GetNewChallenge", &ChallengeController::GetNewChallenge)
      .method("GetValueChallenge", &ChallengeController::GetValueChallenge);
}

void ChallengeController::awake() { gCurrent = this; }
// Only the registered instance clears the pointer, so an old page destroyed after a new one has
// awoken leaves the new one in place.
void ChallengeController::onDestroy() {
  if (gCurrent == this) gCurrent = nullptr;
}
ChallengeController* ChallengeController::Current() { return gCurrent; }

// The values are matched to DailyGoal by position, so their order must follow the struct's. The
// base class writes the accepted goal through this object into the hub, where the next Goal() call
// finds it.
DailyGoal ChallengeController::Goal() const {
  return {Modules::dataChallengeUse, Modules::dataChallengeNew,   Modules::dataChallengeOld, Modules::newChallenge,
          Modules::autoGetChallenge, &Modules::SaveDataChallenge, &Modules::ResetChallenge,  Modules::linkGetChallenge,
          "ChallengeQorvik",         "GetChallenge.php",          &daily_answer::CheckChallenge, AllLanguages::menuChallenge,
          AllLanguages::menuTitleChallenge, AllLanguages::menuNoteChallenge, AllLanguages::menuNoChallenge};
}

// Field 2, counted from 0, is the word: "1;x;SKI;2;10,50" shows "SKI".
void ChallengeController::SetValueContent(const std::string& data) {
  if (textValueText) textValueText->setText(daily_answer::Split(data, ';')[2]);
}

eng::Json ChallengeController::Dump() const {
  eng::Json out = DumpState();
  out["word"] = textValueText ? textValueText->text() : std::string();
  const eng::GameObject* panel = Modules::panelChallenge.get();
  const eng::GameObject* content = panel ? panel->findChild("Content") : nullptr;
  if (!panel || !panel->activeInHierarchy() || !content) {
    out["panel"] = nullptr;
    return out;
  }
  // Letters count as collected by position: with two entries in listTextColect, children 0 and 1
  // are reported true and the rest false.
  eng::Json letters = eng::Json::array();
  for (int i = 0; i < content->childCount(); ++i) {
    const auto* label = content->child(i)->getComponent<eng::Label>();
    if (!label) continue;
    letters.push_back({{"letter", label->text()}, {"collected", i < int(Modules::listTextColect.size())}});
  }
  out["panel"] = letters;
  return out;
}
