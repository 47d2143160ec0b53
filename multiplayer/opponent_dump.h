#pragma once
// The "opponent" section of the state dump: the opponent view, its live pictures this race and
// the race's result box.
#include "engine/scene/field_traits.h"

eng::Json DumpOpponent();
