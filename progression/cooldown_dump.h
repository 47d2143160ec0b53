#pragma once
// The state dump's "cooldown" section: for the key and the hoverboard dialogs, the share of the
// wait gone (0 to 1), whether the watch button works, and the status shown.
#include "engine/scene/field_traits.h"

eng::Json DumpCooldown();
