/*
 * Fills three lists in Modules, of names, scores and avatars, with the opponents for a run.
 * CallStart cancels what an earlier reset left going, empties the lists and chooses by
 * countryEnemy: at 1 it posts the score and then asks for the country board, otherwise it takes
 * FacebookController through a post and a read. One-second timers chain these steps, each
 * cancelling itself once its condition holds. OnScoreList turns the country board's rows into
 * opponents.
 */
#include "online/load_list_enemy.h"

#include <charconv>

#include "bridges/social/facebook_controller.h"
#include "core/hub/modules.h"
#include "engine/social/social.h"
#include "engine/scene/class_registry.h"

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void LoadListEnemy::CallStart() {
  cancelInvoke("PostScoreWorld");
  cancelInvoke("PostScoreFBNew");
  cancelInvoke("GetScoreFBNew");
  stopAllRoutines();
  statusPost = false;
  listAsked_ = false;
  Modules::fbNameEnemy.clear();
  Modules::fbHighScore.clear();
  Modules::fbAvatarEnemy.clear();
  if (Modules::countryEnemy != 1) {
    // Friends mode: the social network's friends cycle fills the lists.
    FacebookController* controller = FacebookController::Current();
    if (!controller) return;
    // Reset before the timers start, because GetScoreFBNew waits for isPostDone and a true left
    // from the last cycle would let it run at once.
    controller->isPostDone = false;
    controller->isGetDone = false;
    controller->getEnemy = true;
    invokeRepeating("PostScoreFBNew", 0.0f, 1.0f);
    invokeRepeating("GetScoreFBNew", 0.0f, 1.0f);
    return;
  }
  startRoutine(PostScore());
  invokeRepeating("PostScoreWorld", 0.0f, 1.0f);
}

void LoadListEnemy::PostScoreWorld() {
  if (!statusPost) return;
  cancelInvoke("PostScoreWorld");
  if (listAsked_) return;
  listAsked_ = true;
  startRoutine(GetScoreCountry());
}

void LoadListEnemy::PostScoreFBNew() {
  FacebookController* controller = FacebookController::Current();
  if (!controller || !eng::social::isLoggedIn()) return;
  cancelInvoke("PostScoreFBNew");
  controller->checkScore = true;
  controller->GetScores();
}

void LoadListEnemy::GetScoreFBNew() {
  FacebookController* controller = FacebookController::Current();
  if (!controller || !controller->isPostDone) return;
  cancelInvoke("GetScoreFBNew");
  controller->GetScores();
  controller->isPostDone = false;
}

// Rows of another board, or no rows at all, leave the lists as they are.
void LoadListEnemy::OnScoreList(ScoreBoard board, std::optional<std::vector<ScoreRow>> rows) {
  if (board != ScoreBoard::country || !rows) return;
  for (const ScoreRow& row : *rows) {
    // Only a plain number is a score; anything else is a broken row, not a huge or negative one.
    if (!IsDigits(row.value)) continue;
    double value = 0.0;
    // A run of digits too large for a double is reported as out of range, and the row is skipped.
    if (std::from_chars(row.value.data(), row.value.data() + row.value.size(), value).ec != std::errc()) continue;
    // A row below totalScore is dropped and an equal one kept: at 500, a row of 499 goes and one
    // of 500 stays.
    if (value < Modules::totalScore) continue;
    // Entries at the same index belong to one player, so the three lists must grow together.
    Modules::fbNameEnemy.push_back(row.name);
    Modules::fbHighScore.push_back(static_cast<float>(value));
    Modules::fbAvatarEnemy.push_back(row.avatar);
  }
}

ENG_REGISTER(LoadListEnemy) {
  c.inherits<ScoreRequester>()
      .method("CallStart", &LoadListEnemy::CallStart)
      .method("PostScoreWorld", &LoadListEnemy::PostScoreWorld)
      .method("PostScoreFBNew", &LoadListEnemy::PostScoreFBNew)
      .method("GetScoreFBNew", &LoadListEnemy::GetScoreFBNew);
}
