#include "engine/ui/graphic.h"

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

void Graphic::setAnimatedProperty(int index, const glm::vec4& value) {
  if (index == 0) setColor(value);
}

const UiMesh& Graphic::mesh(const ui::LocalRect& rect, float pixelsPerUnit) {
  if (dirty_ || meshOutdated() || rect.min != builtFor_.min || rect.max != builtFor_.max ||
      pixelsPerUnit != builtScale_)
    rebuild(rect, pixelsPerUnit);
  return mesh_;
}

void Graphic::rebuild(const ui::LocalRect& rect, float pixelsPerUnit) {
  mesh_.clear();
  underlay_.clear();
  builtFor_ = rect;
  builtScale_ = pixelsPerUnit;
  dirty_ = false;
  const glm::vec2 size = rect.size();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  buildMesh(rect, pixelsPerUnit, mesh_, underlay_);
  if (mesh_.quadCount() == 0) return;
  const GameObject& owner = gameObject();
  for (int i = 0; i < owner.componentCount(); ++i) {
    Behaviour* b = owner.component(i);
    if (!b->alive() || !b->enabled()) continue;
    if (auto* modifier = dynamic_cast<MeshModifier*>(b)) modifier->modifyMesh(mesh_);
  }
}

void Graphic::draw(Canvas& canvas, const glm::mat3& toScreen, const ui::LocalRect& rect, float pixelsPerUnit,
                   glm::vec4 multiply, const ui::ScreenBox& clip) {
  mesh(rect, pixelsPerUnit);
  const glm::vec4 tint = tint_ * multiply;
  if (tint.a <= 0.0f) return;
  ui::drawMesh(canvas, underlay_, toScreen, tint, clip);
  ui::drawMesh(canvas, mesh_, toScreen, tint, clip);
}

}  // namespace eng
