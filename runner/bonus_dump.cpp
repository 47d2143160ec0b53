/*
 * Gathers the bonus road's state from the cover panel, the hero and the hero's balloon, and copes
 * with a hero or balloon that does not exist.
 */
#include "runner/bonus_dump.h"

#include "core/hub/modules.h"
#include "runner/bonus_cover.h"
#include "engine/scene/game_object.h"
#include "runner/hero_controller.h"

namespace {

const char* coverState() {
  switch (bonus_cover::Now()) {
    case bonus_cover::State::hidden: return "hidden";
    case bonus_cover::State::moving: return "moving";
    case bonus_cover::State::covered: break;
  }
  return "covered";
}

// The object counts as being under itself; a null object is under nothing.
bool isUnder(const eng::GameObject* object, const eng::GameObject& ancestor) {
  for (; object; object = object->parent())
    if (object == &ancestor) return true;
  return false;
}

}  // namespace

eng::Json DumpBonus() {
  const HeroController* hero =
      Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
  const eng::GameObject* balloon = hero ? hero->myHotAirBalloon.get() : nullptr;
  // The balloon is tested first: it can only be non-null when there is a hero, so dereferencing
  // the hero after that is sound.
  const char* where = !balloon ? "none" : isUnder(balloon, hero->gameObject()) ? "carried" : "left";
  return {{"cover", coverState()}, {"balloon", where}, {"heroHidden", hero && hero->hideMeshBonus}};
}
