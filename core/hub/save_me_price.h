#pragma once
// The keys a save-me costs: 1 for the first of a run, then 2, 4, 8... (capped far beyond any
// real run so the shift stays defined).
#include <algorithm>

#include "core/hub/modules.h"

inline int SaveMePrice() { return 1 << std::min(Modules::timeSaveMe, 30); }
