/*
 * Hands its transform and speedRotate to the shared TurnAboutOwnZ() on each fixed step.
 */
#include "core/behaviours/rotate_quads.h"

#include "core/behaviours/turn_about_z.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(RotateQuads) { c.field("speedRotate", &RotateQuads::speedRotate); }

void RotateQuads::fixedUpdate() { TurnAboutOwnZ(gameObject().transform(), speedRotate); }
