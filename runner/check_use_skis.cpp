/*
 * Each physics step works out whether the mesh should show, from no child under boneControllSkis
 * and totalSkis above zero, and calls setActive only on a change.
 */
#include "runner/check_use_skis.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(CheckUseSkis) {
  c.field("boneControllSkis", &CheckUseSkis::boneControllSkis).field("meshShowSkis", &CheckUseSkis::meshShowSkis);
}

void CheckUseSkis::fixedUpdate() {
  if (!boneControllSkis || !meshShowSkis) return;
  const bool show = boneControllSkis->childCount() == 0 && Modules::totalSkis > 0;
  if (meshShowSkis->activeSelf() != show) meshShowSkis->setActive(show);
}
