#pragma once
// The "recorder" section of the state dump: the recorder's flags, the service's state and files,
// and the recorder's operations for scripts (`call recorder.StartRecord`), whose last answer
// shows as `answer`.
#include "engine/app/state_dump.h"

void AddRecorderDump(eng::StateDump& dump);
