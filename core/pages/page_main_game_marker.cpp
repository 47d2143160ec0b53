// The run's high-score marker (who to beat, with their picture), the menu counters' catch-up and
// the mission and challenge panels at the start of a run.
#include <algorithm>
#include <cctype>

#include "core/behaviours/language_labels.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "core/hub/upper_case.h"
#include "engine/ui/picture.h"
#include "localisation/all_languages.h"
#include "online/avatar_fetch.h"
#include "online/score_rows.h"
#include "track/score_text.h"

namespace {

eng::GameObject* markerChild(const modules_types::ObjectRef& marker, std::string_view name) {
  return marker ? marker->findChild(name) : nullptr;
}

}  // namespace

void PageMainGame::ShowMissionsChallenge() {
  if (!Modules::dataMissionsUse.empty() && panelMissions) {
    Modules::UpdateValueMissions();
    panelMissions->setActive(true);
  }
  if (!Modules::dataChallengeUse.empty() && panelChallenge) {
    Modules::UpdateValueChallenge();
    panelChallenge->setActive(true);
    invoke("AudoHideChallenge", 2.0f);
  }
}

void PageMainGame::AudoHideChallenge() {
  if (panelChallenge) panelChallenge->setActive(false);
}

void PageMainGame::CheckAvatarEnemy() {
  // The opponents arrive from the score service; after maxTime tries the marker shows without them.
  if (!Modules::fbHighScore.empty() || ++Runtime > maxTime) {
    Runtime = 0;
    UpdateAvatarEnemy();
    return;
  }
  invoke("CheckAvatarEnemy", 1.0f);
}

void PageMainGame::UpdateAvatarEnemy() {
  if (Modules::startViewOnline) {
    if (panelViewEnemy) {
      panelViewEnemy->setActive(true);
      if (eng::Behaviour* view = panelViewEnemy->getComponent("RunEffectViewEnemy")) view->callMethod("ResetView");
    }
  } else if (panelHighScoreNow) {
    panelHighScoreNow->setActive(true);
  }
  Modules::totalScoreNow = Modules::totalScore;

  eng::GameObject* text = markerChild(panelHighScoreNow, "TextHighScore");
  eng::Label* label = text ? text->getComponent<eng::Label>() : nullptr;
  const auto& scores = Modules::fbHighScore;
  if (!scores.empty()) {
    if (!Modules::fbAvatarEnemy.empty()) startRoutine(LoadImage(Modules::fbAvatarEnemy.back()));
    if (label && !Modules::fbNameEnemy.empty()) label->setText(UpperCaseAscii(Modules::fbNameEnemy.back()));
    Modules::totalScoreNow = scores.back();
  } else {
    // The marker's own placeholder picture stays on "Avatar".
    language_labels::SetText(label, AllLanguages::playHighScore, language_labels::FontList::A);
  }
  // The distance shows with the marker, also in the tutorial, where no score counts it down.
  if (Modules::textHighScore)
    Modules::textHighScore->setText(RoundedText(Modules::totalScoreNow - Modules::scorePlayer));
}

eng::Routine PageMainGame::LoadImage(std::string url) {
  eng::GameObject* avatar = markerChild(panelHighScoreNow, "Avatar");
  return FetchAvatar(std::move(url), avatar ? avatar->getComponent<eng::Picture>() : nullptr, false);
}

void PageMainGame::EffectAddSkisKeys() {
  if (Modules::statusGame != StatusGame::menu) return;
  if (CatchUpCounter(Modules::totalSkis, oldValueSkis, parentSkis.get())) invoke("UpdateNewTotalSkis", 0.3f);
  if (CatchUpCounter(Modules::totalKey, oldValueKeys, parentKey.get())) invoke("UpdateNewTotalKey", 0.3f);
}

bool PageMainGame::CatchUpCounter(int total, int& oldValue, eng::GameObject* parent) {
  if (total == oldValue) return false;
  // A gain pops up over its counter; boards or keys spent in a run just count down.
  if (total > oldValue) Modules::ShowPanelEffectAddPoint(total - oldValue, glm::vec3(0.0f), parent, 0.3f);
  oldValue = total;
  return true;
}

void PageMainGame::UpdateNewTotalSkis() {
  if (textSkis) textSkis->setText(std::to_string(Modules::totalSkis));
}

void PageMainGame::UpdateNewTotalKey() {
  if (textKey) textKey->setText(std::to_string(Modules::totalKey));
}
