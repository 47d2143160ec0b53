/*
 * Turns four authored lists into the hub's paired mission and challenge tables. Registration
 * exposes the lists as fields and attaches a check that reports the first mismatch as text, and
 * awake then rebuilds both hub lists, pairing entries by index.
 */
#include "progression/progression_resources.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "progression/daily_answer.h"

namespace {
std::string checkPairs(const ProgressionResources& r) {
  if (r.missionIcons.size() != r.missionModels.size())
    return "missionIcons and missionModels differ in length";
  if (r.letters.size() != r.letterModels.size()) return "letters and letterModels differ in length";
  for (const std::string& letter : r.letters)
    if (daily_answer::Characters(letter).size() != 1) return "letter \"" + letter + "\" is not one character";
  return {};
}
}  // namespace

ENG_REGISTER(ProgressionResources) {
  c.field("missionIcons", &ProgressionResources::missionIcons)
      .field("missionModels", &ProgressionResources::missionModels)
      .field("letters", &ProgressionResources::letters)
      .field("letterModels", &ProgressionResources::letterModels)
      .check(&checkPairs);
}

void ProgressionResources::awake() {
  // The hub's lists are not owned by this object, so without the clear a second wake would append
  // the same kinds again.
  Modules::listMissions.clear();
  // Stops at the shorter list: 3 icons and 2 models give 2 pairs, and no index runs past an end.
  for (std::size_t i = 0; i < missionIcons.size() && i < missionModels.size(); ++i)
    Modules::listMissions.emplace_back(missionIcons[i], missionModels[i]);
  Modules::listChallenge.clear();
  for (std::size_t i = 0; i < letters.size() && i < letterModels.size(); ++i)
    Modules::listChallenge.emplace_back(letters[i], letterModels[i]);
}
