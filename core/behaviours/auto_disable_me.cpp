/*
 * Switches its own object off at a fixed step that finds a sprite in imageCheck; without a picture
 * to watch, start() logs an error and the object stays on.
 */
#include "core/behaviours/auto_disable_me.h"

#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(AutoDisableMe) { c.field("imageCheck", &AutoDisableMe::imageCheck); }

void AutoDisableMe::start() {
  if (!imageCheck)
    eng::log::error("AutoDisableMe on '{}': no imageCheck picture to watch", eng::objectPath(&gameObject()));
}

void AutoDisableMe::fixedUpdate() {
  if (imageCheck && imageCheck->hasSprite()) gameObject().setActive(false);
}
