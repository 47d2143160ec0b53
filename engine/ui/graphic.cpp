/*
 * Keeps a widget's quads between draws and puts them on the canvas. draw() first asks mesh() for
 * current quads; mesh() calls rebuild() only when something they were built from has changed, and
 * rebuild() lets the subclass's buildMesh() fill them before the owner's live, enabled mesh
 * modifiers run in component order. draw() then chooses between the covered quads and one opaque
 * rectangle in their place. The tint is applied while drawing, so changing it costs no rebuild.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace eng {

void Graphic::setColor(glm::vec4 color) {
  if (color == color_) return;
  color_ = color;
  dirty_ = true;
}

std::span<const AnimatedPropertyInfo> Graphic::animatedProperties() const {
  static constexpr AnimatedPropertyInfo list[] = {{"color", 4}};
  return list;
}

// Subclasses handle their own indices and pass the rest here; an index other than 0 changes
// nothing.
void Graphic::setAnimatedProperty(int index, const glm::vec4& value) {
  if (index == 0) setColor(value);
}

const UiMesh& Graphic::mesh(const ui::LocalRect& rect, float pixelsPerUnit) {
  if (dirty_ || meshOutdated() || rect.min != builtFor_.min || rect.max != builtFor_.max ||
      pixelsPerUnit != builtScale_)
    rebuild(rect, pixelsPerUnit);
  return quads_.mesh;
}

void Graphic::rebuild(const ui::LocalRect& rect, float pixelsPerUnit) {
  quads_.clear();
  builtFor_ = rect;
  builtScale_ = pixelsPerUnit;
  // Cleared before the quads are built, so a setMeshDirty() made by buildMesh() or a modifier
  // still counts at the next mesh() call.
  dirty_ = false;
  const glm::vec2 size = rect.size();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  buildMesh(rect, pixelsPerUnit, quads_);
  const GameObject& owner = gameObject();
  for (int i = 0; i < owner.componentCount(); ++i) {
    Behaviour* b = owner.component(i);
    if (!b->alive() || !b->enabled()) continue;
    if (auto* modifier = dynamic_cast<MeshModifier*>(b)) {
      // A modifier may change any colour: the mesh is whole again, and nothing is sure to be opaque.
      quads_.mesh.takeFrom(quads_.coveredMesh);
      quads_.underlay.takeFrom(quads_.coveredUnderlay);
      quads_.opaque = {};
      if (quads_.mesh.quadCount() > 0) modifier->modifyMesh(quads_.mesh);
    }
  }
}

namespace {
// A turned or skewed widget covers no upright rectangle that is simple to name.
bool upright(const glm::mat3& m) { return std::abs(m[0][1]) < 1e-6f && std::abs(m[1][0]) < 1e-6f; }
}  // namespace

void Graphic::draw(Canvas& canvas, const glm::mat3& toScreen, const ui::LocalRect& rect, float pixelsPerUnit,
                   glm::vec4 multiply, const ui::ScreenBox& clip) {
  mesh(rect, pixelsPerUnit);
  const glm::vec4 tint = tint_ * multiply;
  if (tint.a <= 0.0f) return;
  const glm::vec2 opaqueSize = quads_.opaque.size();
  // An opaque colour under a tint of alpha 0.5 is not solid: the covered quads are drawn as well,
  // since the underlay then shows through the mesh.
  const bool solid = tint.a >= 1.0f && opaqueSize.x > 0.0f && opaqueSize.y > 0.0f && upright(toScreen);
  ui::drawMesh(canvas, quads_.underlay, toScreen, tint, clip);
  if (!solid) ui::drawMesh(canvas, quads_.coveredUnderlay, toScreen, tint, clip);
  ui::drawMesh(canvas, quads_.mesh, toScreen, tint, clip);
  if (solid) {
    // addOpaque() is given no clip, so the rectangle is cut to it here.
    const ui::ScreenBox box = ui::intersect(ui::screenBounds(toScreen, quads_.opaque.min, quads_.opaque.max), clip);
    if (!box.empty()) canvas.addOpaque(box.min, box.max, color() * tint);
  } else {
    ui::drawMesh(canvas, quads_.coveredMesh, toScreen, tint, clip);
  }
}

}  // namespace eng
