/*
 * Loads and dumps the board looks, and on enabling puts the one chosen by Modules::codeSkisUse on
 * the parent's renderer.
 */
#include "runner/change_mesh_hoverboard.h"

#include "core/hub/modules.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fields.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

void eng::FieldTraits<SetupMeshHoverboard>::load(SetupMeshHoverboard& out, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"id\", \"mesh\", \"material\"}");
  // Keys that are absent leave their members as they were; an unknown key is an error, so a
  // misspelt one cannot pass unnoticed.
  for (const auto& [key, value] : j.items()) {
    try {
      if (key == "id") FieldTraits<std::string>::load(out.id, value, ctx);
      else if (key == "mesh") FieldTraits<MeshPtr>::load(out.mesh, value, ctx);
      else if (key == "material") FieldTraits<MaterialPtr>::load(out.material, value, ctx);
      else throw FieldError("unknown key; a board look takes id, mesh, material");
    } catch (const FieldError& e) {
      // Puts the key in front of the message, so the error tells which part of the look failed.
      throw FieldError(key + ": " + e.what());
    }
  }
}

eng::Json eng::FieldTraits<SetupMeshHoverboard>::dump(const SetupMeshHoverboard& v) {
  return Json{{"id", v.id},
              {"mesh", FieldTraits<MeshPtr>::dump(v.mesh)},
              {"material", FieldTraits<MaterialPtr>::dump(v.material)}};
}

ENG_REGISTER(ChangeMeshHoverboard) { c.field("listHoverboard", &ChangeMeshHoverboard::listHoverboard); }

void ChangeMeshHoverboard::onEnable() {
  eng::GameObject* parent = gameObject().parent();
  auto* renderer = parent ? parent->getComponent<eng::MeshRenderer>() : nullptr;
  // Without a parent or its renderer nothing changes, and Applied() keeps its earlier value.
  if (!renderer) return;
  for (const SetupMeshHoverboard& look : listHoverboard)
    if (look.id == Modules::codeSkisUse) {
      renderer->setMesh(look.mesh);
      renderer->setMaterial(look.material);
      applied_ = look.id;
      // The first entry with the code wins; a later duplicate id is not reached.
      return;
    }
}
