#pragma once
// The game benchmarks' way into a run of the real game: the loading page builds the chunk pool,
// the menu shows, a tap starts a run past the tutorial. False, with a line saying why, when the
// game never got there.
#include "engine/app/app.h"

namespace game_run {

constexpr float kFrame = 1.0f / 60.0f;

// The real game's content on a fresh data folder named after the benchmark, on that host; only
// warnings and errors are logged.
eng::Options options(eng::HostKind host, const char* benchmark);

// Starts the game and waits for the menu.
bool openMenu(eng::App& app, const char* benchmark);
bool startRun(eng::App& app, const char* benchmark);
// A drag from the centre, a third of the screen long, over six frames, as a swipe.
void swipe(eng::App& app, float dx);

}  // namespace game_run
