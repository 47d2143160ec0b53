/*
 * Recolours a graphic's vertices along one axis when its mesh is built. modifyMesh() measures the
 * extent of the vertices, then blends each one by its place in it, replacing the vertex colour,
 * alpha included, rather than tinting it. SetEndColor(), enabling and disabling mark the object's
 * graphics dirty to ask for a rebuild.
 */
#include "core/behaviours/gradient.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"

ENG_REGISTER(Gradient) {
  c.field("GradientType", &Gradient::GradientType)
      .field("Offset", &Gradient::Offset)
      .field("StartColor", &Gradient::StartColor)
      .field("EndColor", &Gradient::EndColor);
}

namespace {

// The colours blend as 8-bit channels, so a gradient looks the same as its colours were authored.
glm::vec4 blend32(glm::vec4 from, glm::vec4 to, float t) {
  glm::vec4 out;
  for (int i = 0; i < 4; ++i) {
    const float a = std::round(std::clamp(from[i], 0.0f, 1.0f) * 255.0f);
    const float b = std::round(std::clamp(to[i], 0.0f, 1.0f) * 255.0f);
    // Truncated, not rounded: halfway from 0 to 255 is 127.5 and becomes 127.
    out[i] = std::trunc(a + (b - a) * t) / 255.0f;
  }
  return out;
}

}  // namespace

void Gradient::SetEndColor(glm::vec4 color) {
  // An unchanged colour returns here, which spares a rebuild when callers set it repeatedly.
  if (EndColor == color) return;
  EndColor = color;
  markGraphicsDirty();
}

void Gradient::start() {
  if (!gameObject().getComponent<eng::Graphic>())
    eng::log::error("Gradient on '{}': no picture or label on the object to colour", eng::objectPath(&gameObject()));
}

// A mesh already built keeps its colours until it is built again, so switching either way asks for
// a rebuild.
void Gradient::onEnable() { markGraphicsDirty(); }
void Gradient::onDisable() { markGraphicsDirty(); }

void Gradient::modifyMesh(eng::UiMesh& mesh) {
  // front() below needs at least one vertex.
  if (mesh.vertices.empty()) return;
  const int axis = GradientType == Type::Vertical ? 1 : 0;
  float lowest = mesh.vertices.front().position[axis];
  float highest = lowest;
  for (const eng::UiVertex& v : mesh.vertices) {
    lowest = std::min(lowest, v.position[axis]);
    highest = std::max(highest, v.position[axis]);
  }
  // All on one line: the whole graphic takes the colour of the far edge.
  const float span = highest - lowest;
  for (eng::UiVertex& v : mesh.vertices) {
    // On a graphic spanning 0 to 40, a vertex at 10 has along 0.25; an Offset of 0.1 makes the
    // blend 0.15, nearer EndColor.
    const float along = span > 0.0f ? (v.position[axis] - lowest) / span : 1.0f;
    v.color = blend32(EndColor, StartColor, std::clamp(along - Offset, 0.0f, 1.0f));
  }
}

void Gradient::markGraphicsDirty() {
  std::vector<eng::Graphic*> graphics;
  gameObject().getComponents<eng::Graphic>(graphics);
  for (eng::Graphic* graphic : graphics) graphic->setMeshDirty();
}
