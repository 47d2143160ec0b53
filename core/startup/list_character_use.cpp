#include "core/startup/list_character_use.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/world.h"

ENG_REGISTER(ListCharacterUse) {
  c.field("listHeroUse", &ListCharacterUse::listHeroUse).field("listSkisUse", &ListCharacterUse::listSkisUse);
}

void ListCharacterUse::start() {
  if (!gameObject().parent()) gameObject().world().keepThroughSceneLoads(&gameObject());
  Modules::listHeroUse = listHeroUse;
  Modules::listSkisUse = listSkisUse;
}
