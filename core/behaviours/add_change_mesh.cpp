/*
 * Instantiates the objectCheck template as a child of its own object at start; without a template
 * it logs an error and adds nothing.
 */
#include "core/behaviours/add_change_mesh.h"

#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

ENG_REGISTER(AddChangeMesh) { c.field("objectCheck", &AddChangeMesh::objectCheck); }

void AddChangeMesh::start() {
  if (!objectCheck) {
    eng::log::error("AddChangeMesh on '{}': no objectCheck template to add", eng::objectPath(&gameObject()));
    return;
  }
  gameObject().world().instantiateLocal(*objectCheck.root, &gameObject());
}
