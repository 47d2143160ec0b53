#pragma once
// The state dump's "panels": how many power-up timer panels there are, each with its kind, slot,
// fill, steps and number; the pre-run boost buttons with their code, count, lock and height; how
// many "+N" effects stand over the run and which stand over the menu counters; the high-score
// marker with its distance label; and whether the tutorial's prompt is up.
#include "engine/scene/field_traits.h"

eng::Json DumpPanels();
