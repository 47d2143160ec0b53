#pragma once
// The catalogue of heroes and boards that the loading scene hands to the hub (Modules::listHeroUse,
// listSkisUse): entries found by their code, checked when they arrive, and the saved choice kept
// to codes the catalogue holds.
#include <string>
#include <vector>

#include "engine/scene/field_traits.h"

class HeroController;
class SkisController;

namespace catalogue {

// The entry's behaviour, or null when the template lacks it.
HeroController* HeroOf(const eng::Template& entry);
SkisController* SkisOf(const eng::Template& entry);

// Index in the hub's list of the entry with that code, or -1.
int IndexHero(const std::string& code);
int IndexSkis(const std::string& code);
const eng::Template* FindHero(const std::string& code);
const eng::Template* FindSkis(const std::string& code);

// What is wrong with the lists, one line per entry named with its template; the broken entries
// are taken out, so the rest of the catalogue still works.
std::vector<std::string> CheckAndKeepSound(std::vector<eng::Template>& heroes, std::vector<eng::Template>& boards);

// What is wrong with the heroes' result poses, one line per pose; such a hero stays in the
// catalogue and the pages that show the pose open without the model.
std::vector<std::string> PoseProblems(const std::vector<eng::Template>& heroes);

// A chosen code the catalogue lacks (a profile from another build, a hand edit) goes back to
// "001" with one log line; the saved profile keeps it, as it keeps unknown codes in the unlock
// lists.
void KeepChoiceInCatalogue();

}  // namespace catalogue
