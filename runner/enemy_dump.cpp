/*
 * Follows the current page to its chaser and reads it without changing anything. The same five
 * keys are present with or without a chaser, so a reader can rely on them. Visibility is judged by
 * the first child alone, and the clip is also null when the player is missing or reports none.
 */
#include "runner/enemy_dump.h"

#include "core/pages/page_main_game.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runner/enemy_controller.h"

eng::Json DumpChaser() {
  const PageMainGame* page = PageMainGame::Current();
  const EnemyController* chaser = page ? page->Enemy() : nullptr;
  if (!chaser) return eng::Json{{"x", nullptr}, {"y", nullptr}, {"z", nullptr}, {"shown", nullptr}, {"clip", nullptr}};
  const glm::vec3 p = chaser->transform().position();
  const eng::GameObject& me = chaser->gameObject();
  // The figure is the chaser's children, shown and hidden together.
  const bool shown = me.childCount() > 0 && me.child(0)->activeSelf();
  const eng::ClipPlayback* playing = chaser->aniEnemy ? chaser->aniEnemy->playing() : nullptr;
  return eng::Json{{"x", p.x},
                   {"y", p.y},
                   {"z", p.z},
                   {"shown", shown},
                   {"clip", playing ? eng::Json(playing->name()) : eng::Json(nullptr)}};
}
