#include "runner/hero_dump.h"

#include "core/modules.h"
#include "engine/scene/transform.h"
#include "runner/hero_controller.h"

eng::Json DumpHero() {
  const HeroController* hero = Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
  if (!hero) return eng::Json{{"x", nullptr}, {"y", nullptr}, {"lane", nullptr}, {"statusHero", nullptr}};
  const glm::vec3 p = hero->transform().position();
  return eng::Json{{"x", p.x},
                   {"y", p.y},
                   {"lane", hero->numberLaneOld},
                   {"statusHero", eng::FieldTraits<StatusHero>::dump(hero->statusHero)}};
}
