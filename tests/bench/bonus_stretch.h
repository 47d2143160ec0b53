#pragma once
// A stretch of the run with a balloon flight and a bonus road, for the track benchmark: the
// balloon changes the scene at the top of its climb, the bonus road lays five chunks in one frame
// as the sky road starts and another scene on its way back. Prints the stretch's median frame,
// its 99.9th percentile and their ratio; never fails.
#include "engine/app/app.h"

namespace bonus_stretch {

void Run(eng::App& app, const char* benchmark);

}  // namespace bonus_stretch
