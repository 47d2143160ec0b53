#include "online/load_list_enemy.h"

#include <charconv>

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void LoadListEnemy::CallStart() {
  cancelInvoke("PostScoreWorld");
  stopAllRoutines();
  statusPost = false;
  listAsked_ = false;
  Modules::fbNameEnemy.clear();
  Modules::fbHighScore.clear();
  Modules::fbAvatarEnemy.clear();
  // Friends mode fills the lists from the social network, which is not there yet.
  if (Modules::countryEnemy != 1) return;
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

void LoadListEnemy::OnScoreList(ScoreBoard board, std::optional<std::vector<ScoreRow>> rows) {
  if (board != ScoreBoard::country || !rows) return;
  for (const ScoreRow& row : *rows) {
    // Only a plain number is a score; anything else is a broken row, not a huge or negative one.
    if (!IsDigits(row.value)) continue;
    double value = 0.0;
    if (std::from_chars(row.value.data(), row.value.data() + row.value.size(), value).ec != std::errc()) continue;
    if (value < Modules::totalScore) continue;
    Modules::fbNameEnemy.push_back(row.name);
    Modules::fbHighScore.push_back(static_cast<float>(value));
    Modules::fbAvatarEnemy.push_back(row.avatar);
  }
}

ENG_REGISTER(LoadListEnemy) {
  c.inherits<ScoreRequester>()
      .method("CallStart", &LoadListEnemy::CallStart)
      .method("PostScoreWorld", &LoadListEnemy::PostScoreWorld);
}
