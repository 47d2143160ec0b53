#pragma once
// Points the game's score requests at the chosen server and, by default, runs the score service
// inside the game on loopback. The game's start never waits for it: the database and the
// catalogue open on the service's own thread, and a problem there logs one line and leaves the
// game as with --score-server off.
#include "engine/app/app.h"
#include "engine/app/state_dump.h"

// Reads the options, sets the six link settings, starts the service when it is the game's own and
// adds the "score" section to the state dump.
void StartScoreServiceLink(eng::App& app);
