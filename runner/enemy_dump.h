#pragma once
// The state dump's "chaser" section: where the run's chaser is, whether it is in sight and which
// clip it plays.
#include "engine/scene/field_traits.h"

// {"x", "y", "z", "shown", "clip"} of the main page's chaser; nulls without one.
eng::Json DumpChaser();
