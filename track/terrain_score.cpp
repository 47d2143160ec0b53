// The speed ramp, the distance score and the high-score marker: who to beat next and how far away.
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "core/hub/upper_case.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "localisation/all_languages.h"
#include "track/score_text.h"
#include "track/terrain_controller.h"

namespace {

// Null at any step (no parent, no such child, no such component) comes back as null, so callers
// need one check on the result.
template <class T>
T* childComponent(eng::GameObject* parent, std::string_view name) {
  eng::GameObject* child = parent ? parent->findChild(name) : nullptr;
  return child ? child->getComponent<T>() : nullptr;
}

eng::Picture* markerAvatar() { return childComponent<eng::Picture>(Modules::panelHighScoreNow.get(), "Avatar"); }
eng::Label* markerName() { return childComponent<eng::Label>(Modules::panelHighScoreNow.get(), "TextHighScore"); }

}  // namespace

void TerrainController::start() {
  // The marker's authored picture stands in while a friend's picture downloads.
  if (const eng::Picture* avatar = markerAvatar()) avatarPlaceholder_ = avatar->sprite();
}

// Reschedules itself every timeChangeSpeed and adds stepSpeedMove per call. The limit is tested
// before the step, so a step that crosses it is cut back on the following call.
void TerrainController::UpdateSpeedMap() {
  // Outside play the speed holds still but the timer goes on, so the ramp resumes by itself.
  if (Modules::statusGame != StatusGame::play) {
    invoke("UpdateSpeedMap", timeChangeSpeed);
    return;
  }
  if (Modules::speedGame > Modules::maxSpeedGame) {
    Modules::speedGame = Modules::maxSpeedGame;
    // No new invoke here: the ramp ends once the limit has been applied.
    return;
  }
  Modules::speedGame += stepSpeedMove;
  invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::AddScore(float distance) {
  if (Modules::gameGuide == "YES" || runFront < 0) return;
  // For example, a distance of 2 with pointBySpeed 1.5 and xPointPlayer 2 adds 6 points.
  Modules::scorePlayer += distance * pointBySpeed * float(Modules::xPointPlayer);
  if (Modules::textScorePlay) Modules::textScorePlay->setText(ScoreText(Modules::scorePlayer));
  if (Modules::panelHighScoreNow && Modules::panelHighScoreNow->activeSelf()) StepMarker();
}

// Below the target it only refreshes the remaining gap. Once the target is reached, it moves on by
// one entry per call, so a big jump in score passes several targets over successive calls.
void TerrainController::StepMarker() {
  if (Modules::scorePlayer < Modules::totalScoreNow) {
    if (Modules::textHighScore) Modules::textHighScore->setText(RoundedText(Modules::totalScoreNow - Modules::scorePlayer));
    return;
  }
  eng::Picture* avatar = markerAvatar();
  eng::Label* name = markerName();
  // Taken before the placeholder replaces it below, because the effect must show the picture of
  // the target just passed.
  const std::shared_ptr<const eng::Sprite> passedPicture = avatar ? avatar->sprite() : nullptr;
  auto& scores = Modules::fbHighScore;
  auto& pictures = Modules::fbAvatarEnemy;
  auto& names = Modules::fbNameEnemy;

  if (scores.empty()) {
    AllLanguages::EnsureBuilt();
    const auto& text = AllLanguages::playHighScore;
    // A negative index turns into a huge value here, so the single size check below covers both
    // ends and falls back to an empty text.
    const std::size_t language = std::size_t(Modules::indexLanguage);
    CreateEffectAvatar(passedPicture, language < text.size() ? text[language] : std::string());
    Modules::panelHighScoreNow->setActive(false);
    return;
  }

  CreateEffectAvatar(passedPicture, name ? name->text() : std::string());
  if (scores.size() < 2) {
    Modules::panelHighScoreNow->setActive(false);
  } else {
    // The next friend: the lists run from the last target to the first.
    const std::size_t next = scores.size() - 2;
    if (avatar) avatar->setSprite(avatarPlaceholder_);
    if (next < pictures.size()) LoadImage(pictures[next]);
    if (name && next < names.size()) name->setText(UpperCaseAscii(names[next]));
    // With scores {900, 500, 300}, 300 was just passed: next is 1, the target becomes 500, and the
    // pop below leaves 500 last again.
    Modules::totalScoreNow = scores[next];
  }
  scores.pop_back();
  // Checked separately, since these lists may be shorter than the scores.
  if (!pictures.empty()) pictures.pop_back();
  if (!names.empty()) names.pop_back();
}

void TerrainController::CreateEffectAvatar(std::shared_ptr<const eng::Sprite> newSprite, const std::string& newName) {
  const float now = float(eng::Time::time());
  // Calls within 0.2 seconds of the last accepted one are dropped, not queued: after one at 10.0,
  // 10.1 is ignored and 10.3 passes.
  if (now - oldTimeEffect < 0.2f) return;
  oldTimeEffect = now;
  if (!effectAvatar) return;
  eng::World& world = gameObject().world();
  eng::GameObject* effect = world.instantiate(effectAvatar, glm::vec3(0.0f), glm::quat(1, 0, 0, 0),
                                              containEffectAvatar.get());
  if (auto* picture = childComponent<eng::Picture>(effect, "Avatar")) picture->setSprite(std::move(newSprite));
  if (auto* label = childComponent<eng::Label>(effect, "TextHighScore")) label->setText(newName);
  world.destroy(effect, 1.0f);
}

void TerrainController::LoadImage(const std::string& url) {
  const float now = float(eng::Time::time());
  // A dropped request is not retried here, so the marker keeps its current picture.
  if (now - oldTimeLoad < 0.2f) return;
  oldTimeLoad = now;
  // The main page downloads pictures onto the marker; one download serves both.
  if (PageMainGame* page = PageMainGame::Current()) page->startRoutine(page->LoadImage(url));
}
