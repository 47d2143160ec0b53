/*
 * Deactivates its own object when DisableObjects, registered by name, is called.
 */
#include "core/behaviours/disable_me.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(DisableMe) { c.method("DisableObjects", &DisableMe::DisableObjects); }

void DisableMe::DisableObjects() { gameObject().setActive(false); }
