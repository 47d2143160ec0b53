#pragma once
// What the game adds to the engine: its first scene, its switches and its state dump.
#include "engine/app/app.h"

eng::GameSetup velloranSetup();
