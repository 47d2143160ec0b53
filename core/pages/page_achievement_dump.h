#pragma once
// The state dump's "results" section: whether the page shows, its post, each board (its loading
// panel shown, whether a list is built, the rows as shown: index, name, score, and whether the row
// has the alternate line colour), the hero standing on it ("stun", "menu" or null), whether the
// double coins are still to pay, and the double-coins button (clickable, colour "A" or "B").
#include "engine/scene/field_traits.h"

eng::Json DumpResults();
