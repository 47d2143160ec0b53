/*
 * Registers a hoverboard design's fields under their names; the component holds data and no logic.
 */
#include "runner/skis_controller.h"

#include "engine/scene/class_registry.h"

ENG_REGISTER(SkisController) {
  c.field("idSkis", &SkisController::idSkis)
      .field("costSkis", &SkisController::costSkis)
      .field("noteSkis", &SkisController::noteSkis)
      .field("iconSale", &SkisController::iconSale);
}
