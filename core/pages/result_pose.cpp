/*
 * Looks up the hero in use in the catalogue, picks one of its three pose templates and places a
 * copy under the caller's parent, returning null before anything is created if the hero, the
 * parent or the pose will not do.
 */
#include "core/pages/result_pose.h"

#include "core/hub/modules.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "progression/catalogue.h"
#include "runner/hero_controller.h"
#include "runner/hero_pose.h"

eng::GameObject* ShowResultPose(eng::GameObject* parent, ResultPose which) {
  const eng::Template* entry = catalogue::FindHero(Modules::codeHeroUse);
  const HeroController* hero = entry ? catalogue::HeroOf(*entry) : nullptr;
  if (!hero || !parent) return nullptr;
  const eng::Template& pose = which == ResultPose::stun  ? hero->modelIdelStun
                              : which == ResultPose::win ? hero->modelIdelWin
                                                         : hero->modelIdelLose;
  // Problem returns an empty text for a usable pose.
  if (!HeroPose::Problem(pose).empty()) return nullptr;
  eng::GameObject* copy = parent->world().instantiate(pose, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), parent);
  Modules::SetLayer(copy, "Hero", true);
  return copy;
}
