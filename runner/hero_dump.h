#pragma once
// The state dump's "hero" section: where the run's hero is, what it does and what it carries, and
// the section's operation that hands the hero an item as if it had run through one.
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

// {"x", "y", "lane", "statusHero", "carried"} of Modules::mainCharacter's HeroController; nulls
// without one. "carried" names the power-up models attached to the hero.
eng::Json DumpHero();

// "pickUp KIND": the item's effect, as the hero's touch would give it, in the hero's lane.
bool CallHero(std::string_view operation, std::string_view argument, std::string& error);
