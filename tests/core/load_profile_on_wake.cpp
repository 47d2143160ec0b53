/*
 * Registers the profile-loading behaviour with the engine under order -100.
 */
#include "tests/core/load_profile_on_wake.h"

#include "engine/scene/class_registry.h"

ENG_REGISTER(LoadProfileOnWake) { c.order(-100); }
