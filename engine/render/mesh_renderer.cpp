/*
 * Lists a renderer in the render registry while it is enabled, with `slot_` passed to every add
 * and remove, and chooses the material it draws with.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_assets.h"
#include "engine/render/render_registry.h"
#include "engine/scene/class_registry.h"

namespace eng {

ENG_REGISTER(MeshRenderer) {
  c.field("mesh", &MeshRenderer::mesh).field("material", &MeshRenderer::material);
}

MeshRenderer::~MeshRenderer() { detail::renderRegistry().renderers.remove(slot_); }
void MeshRenderer::onEnable() { detail::renderRegistry().renderers.add(*this, slot_); }
void MeshRenderer::onDisable() { detail::renderRegistry().renderers.remove(slot_); }

Material& MeshRenderer::drawnMaterial() const { return material ? *material : *defaultMaterial(); }

Material& MeshRenderer::ownMaterial() {
  // A clone shares the original's copy until it asks for its own.
  if (!material || material.get() != ownCopy_) {
    // Copying the drawn material covers the case of none set: the shared default is cloned, not
    // changed. A material set later differs from `ownCopy_`, so it is copied in turn.
    material = std::make_shared<Material>(drawnMaterial());
    ownCopy_ = material.get();
  }
  return *material;
}

}  // namespace eng
