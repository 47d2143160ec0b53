/*
 * Looks up hero and board entries by scanning the hub's template lists afresh on each call, so no
 * index has to be kept in step when the lists change. IndexHero and IndexSkis share one search;
 * FindHero and FindSkis turn its result into a pointer, and KeepChoiceInCatalogue replaces a
 * chosen code that the search misses.
 */
#include "progression/catalogue.h"

#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "runner/hero_controller.h"
#include "runner/skis_controller.h"

namespace catalogue {
namespace {

// Codes are compared only on entries that have a root and the wanted controller; the others are
// passed over but still count in the index. With duplicate codes the first entry wins.
template <class Controller, class Code>
int indexOf(const std::vector<eng::Template>& list, const std::string& code, Code codeOf) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (const Controller* c = list[i].root ? list[i].root->getComponent<Controller>() : nullptr; c && codeOf(*c) == code)
      return int(i);
  return -1;
}

const std::string& heroCode(const HeroController& h) { return h.idHero; }
const std::string& skisCode(const SkisController& s) { return s.idSkis; }

void keep(std::string& chosen, int index, const char* what) {
  if (index >= 0) return;
  eng::log::warning("profile: the chosen {} \"{}\" is not in the catalogue; using \"001\"", what, chosen);
  chosen = "001";
}

}  // namespace

HeroController* HeroOf(const eng::Template& entry) {
  return entry.root ? entry.root->getComponent<HeroController>() : nullptr;
}
SkisController* SkisOf(const eng::Template& entry) {
  return entry.root ? entry.root->getComponent<SkisController>() : nullptr;
}

int IndexHero(const std::string& code) { return indexOf<HeroController>(Modules::listHeroUse, code, heroCode); }
int IndexSkis(const std::string& code) { return indexOf<SkisController>(Modules::listSkisUse, code, skisCode); }

// The pointer aims into Modules::listHeroUse itself, so it must not be held across a change to
// that list.
const eng::Template* FindHero(const std::string& code) {
  const int i = IndexHero(code);
  return i < 0 ? nullptr : &Modules::listHeroUse[std::size_t(i)];
}
const eng::Template* FindSkis(const std::string& code) {
  const int i = IndexSkis(code);
  return i < 0 ? nullptr : &Modules::listSkisUse[std::size_t(i)];
}

void KeepChoiceInCatalogue() {
  keep(Modules::codeHeroUse, IndexHero(Modules::codeHeroUse), "hero");
  keep(Modules::codeSkisUse, IndexSkis(Modules::codeSkisUse), "board");
}

}  // namespace catalogue
