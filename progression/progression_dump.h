#pragma once
// The "missions" and "challenge" dump sections.
#include "engine/app/state_dump.h"

void AddProgressionDump(eng::StateDump& dump);
