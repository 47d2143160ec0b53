#pragma once
// The state dump's "bonus" section: the balloon flight and the bonus road as the player sees them.
#include "engine/scene/field_traits.h"

// {"cover": "hidden" | "moving" | "covered" (the cover panel), "balloon": "none" | "carried" |
// "left" (on the track), "heroHidden": the hero hidden while the bonus road is laid}.
eng::Json DumpBonus();
