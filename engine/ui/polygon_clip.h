#pragma once
// Cutting convex shapes with straight lines, carrying texture coordinates along: how a picture
// fills only part of itself (a bar, a radial cooldown) without a shader of its own.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/ui_mesh.h"

namespace eng::ui {

struct ClipVertex {
  glm::vec2 position;
  glm::vec2 uv;
};

// Keeps the points p with dot(normal, p) >= offset.
struct HalfPlane {
  glm::vec2 normal;
  float offset;
};

// Cuts a convex polygon (corners in order) by each half-plane in turn; it may end up empty.
// `scratch` is working storage, reused between calls.
void clipPolygon(std::vector<ClipVertex>& polygon, const HalfPlane* planes, int planeCount,
                 std::vector<ClipVertex>& scratch);

// Adds a convex polygon as a fan of quads from its first corner (a last odd triangle as a quad
// with two equal corners).
void addPolygon(UiMesh& mesh, const std::vector<ClipVertex>& polygon, glm::vec4 color, const Image* texture);

// Adds a convex polygon cut by an upright rectangle: its part inside to `inside`, the rest to
// `outside` (as up to four pieces: above, below, left and right of the rectangle).
void addSplitByRect(const std::vector<ClipVertex>& polygon, glm::vec2 min, glm::vec2 max, glm::vec4 color,
                    const Image* texture, UiMesh& inside, UiMesh& outside, std::vector<ClipVertex>& piece,
                    std::vector<ClipVertex>& scratch);

}  // namespace eng::ui
