// What a catalogue entry must have: its behaviour, a code of its own, a price in whole coins, a
// clip in every clip field and sound result poses (heroes), and an attachment for every hero body
// (boards).
#include <algorithm>
#include <cmath>
#include <set>

#include "core/hub/item_add_hero.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "progression/catalogue.h"
#include "runner/hero_controller.h"
#include "runner/hero_pose.h"
#include "runner/skis_controller.h"

namespace catalogue {
namespace {

bool wholeCoins(float price) { return price >= 0.0f && std::floor(price) == price; }

// The clip fields that name no clip (null, or an empty list, or a list with a null in it).
std::vector<std::string> emptyClipFields(const HeroController& hero) {
  std::vector<std::string> empty;
  for (const eng::FieldInfo& field : hero.classInfo().fields) {
    if (field.name.rfind("ani", 0) != 0 || field.name == "aniHero") continue;
    const eng::Json value = field.dump(hero);
    const bool none = value.is_null() || (value.is_array() && (value.empty() || std::any_of(value.begin(), value.end(),
                                                                                            [](const eng::Json& v) { return v.is_null(); })));
    if (none) empty.push_back(field.name);
  }
  return empty;
}

bool attachesTo(const eng::Template& board, const std::string& codeBody) {
  const ItemAddHero* add = board.root->getComponent<ItemAddHero>();
  return add && std::any_of(add->setupItem.begin(), add->setupItem.end(),
                            [&](const SetupItemBody& s) { return s.codeBody == codeBody; });
}

// Takes out the entries `problem` finds something wrong with, naming each.
template <class Problem>
void keepSound(std::vector<eng::Template>& list, std::vector<std::string>& problems, Problem problem) {
  std::erase_if(list, [&](const eng::Template& entry) {
    const std::string why = problem(entry);
    if (why.empty()) return false;
    problems.push_back(entry.name + ": " + why);
    return true;
  });
}

}  // namespace

std::vector<std::string> CheckAndKeepSound(std::vector<eng::Template>& heroes, std::vector<eng::Template>& boards) {
  std::vector<std::string> problems;
  std::set<std::string> heroCodes, boardCodes, bodies;
  keepSound(heroes, problems, [&](const eng::Template& entry) -> std::string {
    const HeroController* hero = HeroOf(entry);
    if (!hero) return "a hero template needs a HeroController";
    if (heroCodes.contains(hero->idHero)) return "the hero code \"" + hero->idHero + "\" is taken by another hero";
    if (!wholeCoins(hero->costHero)) return "costHero must be a whole number of coins, 0 or more";
    if (const auto empty = emptyClipFields(*hero); !empty.empty()) return "no clip in " + empty.front();
    // Only an entry that stays takes its code and its body.
    heroCodes.insert(hero->idHero);
    bodies.insert(hero->codeBody);
    return {};
  });
  keepSound(boards, problems, [&](const eng::Template& entry) -> std::string {
    const SkisController* skis = SkisOf(entry);
    if (!skis) return "a board template needs a SkisController";
    if (boardCodes.contains(skis->idSkis)) return "the board code \"" + skis->idSkis + "\" is taken by another board";
    if (!wholeCoins(skis->costSkis)) return "costSkis must be a whole number of coins, 0 or more";
    for (const std::string& body : bodies)
      if (!attachesTo(entry, body)) return "no attachment (ItemAddHero) for the hero body \"" + body + "\"";
    boardCodes.insert(skis->idSkis);
    return {};
  });
  return problems;
}

std::vector<std::string> PoseProblems(const std::vector<eng::Template>& heroes) {
  std::vector<std::string> problems;
  for (const eng::Template& entry : heroes) {
    const HeroController* hero = HeroOf(entry);
    if (!hero) continue;
    for (const auto& [field, pose] : {std::pair{"modelIdelStun", &hero->modelIdelStun},
                                      std::pair{"modelIdelWin", &hero->modelIdelWin},
                                      std::pair{"modelIdelLose", &hero->modelIdelLose}})
      if (const std::string why = HeroPose::Problem(*pose); !why.empty())
        problems.push_back(entry.name + ": " + field + ": " + why);
  }
  return problems;
}

}  // namespace catalogue
