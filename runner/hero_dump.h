#pragma once
// The state dump's "hero" section: where the run's hero is and what it does.
#include "engine/scene/field_traits.h"

// {"x", "y", "lane", "statusHero"} of Modules::mainCharacter's HeroController; nulls without one.
eng::Json DumpHero();
