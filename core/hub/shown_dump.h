#pragma once
// The state dump's "shown": the names of the page roots and dialogs the player sees now, pages
// first, in a fixed order.
#include "engine/scene/field_traits.h"

eng::Json DumpShown();
