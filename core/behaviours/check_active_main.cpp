/*
 * Switches the shared terrain pool on and off together with this object, doing nothing while no
 * pool is set.
 */
#include "core/behaviours/check_active_main.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"

ENG_REGISTER(CheckActiveMain) {}

void CheckActiveMain::onEnable() {
  if (Modules::poolTerrains) Modules::poolTerrains->setActive(true);
}

void CheckActiveMain::onDisable() {
  if (Modules::poolTerrains) Modules::poolTerrains->setActive(false);
}
