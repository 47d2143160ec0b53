#pragma once
// The state dump's "obstacles" section: how many obstacles stand armed, the nearest one ahead of
// the hero, and whether the hero's body meets them. Its one operation, for scripts that run a
// hero straight ahead for a long time (tests only), lets the hero run through them:
//   call obstacles.passThrough [true|false]
#include <string>
#include <string_view>

#include "engine/scene/field_traits.h"

// {"armed", "ahead": {"name", "lane", "near"} or null, "passThrough"}
eng::Json DumpObstacles();
bool CallObstacles(std::string_view operation, std::string_view argument, std::string& error);
// Whether the hero's body meets obstacles; off, a hero that never dodges runs on through them.
void SetHeroPassesThroughObstacles(bool passThrough);
