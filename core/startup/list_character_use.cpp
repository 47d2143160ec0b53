/*
 * Publishes the hero and board lists in Modules, then logs what the catalogue checks report.
 */
#include "core/startup/list_character_use.h"

#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "progression/catalogue.h"
#include "engine/scene/world.h"

ENG_REGISTER(ListCharacterUse) {
  c.field("listHeroUse", &ListCharacterUse::listHeroUse).field("listSkisUse", &ListCharacterUse::listSkisUse);
}

void ListCharacterUse::start() {
  // Only an object without a parent is asked to survive scene loads.
  if (!gameObject().parent()) gameObject().world().keepThroughSceneLoads(&gameObject());
  Modules::listHeroUse = listHeroUse;
  Modules::listSkisUse = listSkisUse;
  for (const std::string& problem : catalogue::CheckAndKeepSound(Modules::listHeroUse, Modules::listSkisUse))
    eng::log::error("catalogue: {} (left out)", problem);
  // Runs second, so it sees the hub's hero list as the first check leaves it.
  for (const std::string& problem : catalogue::PoseProblems(Modules::listHeroUse))
    eng::log::error("catalogue: {} (shown without it)", problem);
}
