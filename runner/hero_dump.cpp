/*
 * Reports the run's hero as JSON and hands it an item chosen by name. Both entry points look the
 * hero up afresh through Modules::mainCharacter, so a missing hero gives nulls or an error. A
 * pick-up turns the name into a TypeItems; the balloon, bonus road and chest then go through a
 * laid item object and PickUpItem, while other kinds call RunFunctionItem directly. A false result
 * comes with its reason in error, which success leaves untouched.
 */
#include "runner/hero_dump.h"

#include "core/hub/modules.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "runner/change_mesh_hoverboard.h"
#include "runner/check_use_skis.h"
#include "runner/hero_controller.h"
#include "runner/item_information.h"
#include "runner/skis_controller.h"

namespace {

// Kinds whose pick-up does more than their effect: the whole touch runs, on an item of the game's
// own template laid where the hero stands.
const char* TriggeredTemplate(TypeItems kind) {
  switch (kind) {
    case TypeItems::balloon: return "Balloon";
    case TypeItems::roadBonus: return "RoadBonus";
    case TypeItems::boxBonus: return "BonusChest";
    default: return nullptr;
  }
}

bool PickUpThroughTrigger(HeroController& hero, const char* templateName, std::string& error) {
  eng::World& world = hero.gameObject().world();
  const eng::Template item = world.findTemplate(templateName);
  if (!item.root) {
    error = std::string("hero.pickUp: there is no item template ") + templateName;
    return false;
  }
  // PickUpItem takes an item object, so one is laid just for this call and destroyed right after
  // it.
  eng::GameObject* laid = world.instantiate(item, hero.transform().position());
  if (auto* info = laid->getComponent<ItemInformation>()) hero.PickUpItem(*info);
  world.destroy(laid);
  return true;
}

HeroController* runHero() {
  return Modules::mainCharacter ? Modules::mainCharacter->getComponent<HeroController>() : nullptr;
}
}  // namespace

eng::Json DumpHero() {
  const HeroController* hero = runHero();
  // The same eight keys come back without a hero, so a reader need not test for absent ones.
  if (!hero)
    return eng::Json{{"x", nullptr},       {"y", nullptr},  {"lane", nullptr},     {"statusHero", nullptr},
                     {"carried", nullptr}, {"id", nullptr}, {"board", nullptr}, {"spareBoard", nullptr}};
  const glm::vec3 p = hero->transform().position();
  eng::Json carried = eng::Json::array();
  // A model counts only while it and its parents are active; one that is attached but hidden is
  // left out.
  for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"})
    if (const eng::GameObject* model = Modules::GetChildGameObject(&hero->gameObject(), name);
        model && model->activeInHierarchy())
      carried.push_back(name);
  // Read from the mySkis template, so the id is reported whether or not "Skis" is among the
  // carried models.
  const SkisController* board = hero->mySkis.root ? hero->mySkis.root->getComponent<SkisController>() : nullptr;
  std::string spare;
  if (const auto* check = hero->gameObject().getComponent<CheckUseSkis>(); check && check->meshShowSkis)
    if (const auto* look = check->meshShowSkis->getComponentInChildren<ChangeMeshHoverboard>()) spare = look->Applied();
  return eng::Json{{"x", p.x},
                   {"y", p.y},
                   {"lane", hero->numberLaneOld},
                   {"statusHero", eng::FieldTraits<StatusHero>::dump(hero->statusHero)},
                   {"carried", carried},
                   {"id", hero->idHero},
                   {"board", board ? eng::Json(board->idSkis) : eng::Json(nullptr)},
                   {"spareBoard", spare.empty() ? eng::Json(nullptr) : eng::Json(spare)}};
}

bool CallHero(std::string_view operation, std::string_view argument, std::string& error) {
  if (operation != "pickUp") {
    error = "hero has no operation " + std::string(operation) + "; it has pickUp";
    return false;
  }
  HeroController* hero = runHero();
  if (!hero) {
    error = "hero.pickUp: there is no hero yet";
    return false;
  }
  const auto& names = eng::EnumNames<TypeItems>::names;
  // The position in names is cast to TypeItems below, so names must stay in the order of the
  // enum's values. Reaching names.size() means no match.
  std::size_t kind = 0;
  while (kind < names.size() && names[kind] != argument) ++kind;
  if (kind == names.size()) {
    error = "hero.pickUp takes an item kind such as coin, magnet or jetpack, not \"" + std::string(argument) + "\"";
    return false;
  }
  if (const char* name = TriggeredTemplate(TypeItems(kind))) return PickUpThroughTrigger(*hero, name, error);
  // The hero's own x stands for where the item lay, and false marks it as not bought before the
  // run.
  hero->RunFunctionItem(TypeItems(kind), hero->transform().position().x, false);
  return true;
}
