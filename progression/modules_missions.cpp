// The hub's mission operations: loading the accepted mission, its run panel, and the count of
// tokens picked up in a run.
#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "progression/daily_answer.h"
#include "progression/daily_progress.h"

// Unpacks the accepted mission into the hub's counters and starts its token count at zero, so
// calling it during a run loses the tokens counted so far.
void Modules::ResetMissions() {
  if (dataMissionsUse.empty()) return;
  // A saved mission that would not pass today's checks (edited, or from an older game) is dropped.
  if (const std::string problem = daily_answer::CheckMission(dataMissionsUse); !problem.empty()) {
    // Logged before the clear, since the message quotes the text being dropped.
    eng::log::error("saved mission \"{}\" dropped: {}", dataMissionsUse, problem);
    dataMissionsUse.clear();
    SaveDataMissions();
    return;
  }
  const std::vector<std::string> f = daily_answer::Split(dataMissionsUse, ';');
  indexItemMissions = IntParseFast(f[2]);
  totalItemMissions = IntParseFast(f[3]);
  indexBonusMissions = IntParseFast(f[4]);
  totalBonusMissions = IntParseFast(f[5]);
  runItemMissions = 0;
}

void Modules::UpdateValueMissions() {
  eng::GameObject* panel = panelMissions.get();
  // The cast turns a negative index into a huge one, so this single comparison rejects both ends
  // of the range.
  if (!panel || std::size_t(indexItemMissions) >= listMissions.size()) return;
  if (eng::GameObject* icon = panel->findChild("IconMissions"))
    if (auto* picture = icon->getComponent<eng::Picture>()) picture->setSprite(listMissions[indexItemMissions].icon);
  if (eng::Label* label = daily_progress::MissionsCountLabel(panel))
    label->setText(std::to_string(runItemMissions) + "/" + std::to_string(totalItemMissions));
}

// Accepts a null panel and returns null when no label is found, so callers test just the result.
eng::Label* daily_progress::MissionsCountLabel(const eng::GameObject* panel) {
  const eng::GameObject* text = panel ? panel->findChild("TextMissions") : nullptr;
  if (text && text->findChild("TextMissions")) text = text->findChild("TextMissions");
  return text ? text->getComponent<eng::Label>() : nullptr;
}

void daily_progress::CountMissionToken() {
  // Tokens are counted even with no mission accepted; ResetMissions sets the count back to zero
  // when it loads one.
  Modules::runItemMissions += 1;
  if (Modules::dataMissionsUse.empty()) return;
  // With a total of 10, the ninth token shows "9/10" and the tenth completes the mission. Complete
  // then empties the accepted text, so an eleventh token stops at the test above and pays nothing
  // more.
  if (Modules::runItemMissions == Modules::totalItemMissions) {
    Complete({Modules::newMissions, Modules::dataMissionsUse, Modules::dataMissionsOld, &Modules::SaveDataMissions,
              &Modules::SaveDataMissionsOld, Modules::panelMissions.get()},
             Modules::indexBonusMissions, Modules::totalBonusMissions);
    return;
  }
  Modules::UpdateValueMissions();
  // Shown after its text is updated, so the panel does not appear with an old count.
  if (Modules::panelMissions) Modules::panelMissions->setActive(true);
}
