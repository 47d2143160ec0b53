/*
 * Cuts convex polygons by half-planes and emits the results as quads. Each cut reads one vector
 * and writes the other, then swaps them, so the caller's two buffers serve any number of planes.
 */
#include "engine/ui/polygon_clip.h"

#include <cmath>

namespace eng::ui {

// Walks the edges in order, keeping corners on the inner side and adding a point wherever an edge
// crosses the line, so corner order survives.
void clipPolygon(std::vector<ClipVertex>& polygon, const HalfPlane* planes, int planeCount,
                 std::vector<ClipVertex>& scratch) {
  for (int k = 0; k < planeCount && !polygon.empty(); ++k) {
    const HalfPlane& h = planes[k];
    scratch.clear();
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
      const ClipVertex& a = polygon[i];
      const ClipVertex& b = polygon[(i + 1) % n];
      const float da = glm::dot(h.normal, a.position) - h.offset;
      const float db = glm::dot(h.normal, b.position) - h.offset;
      if (da >= 0.0f) scratch.push_back(a);
      if ((da >= 0.0f) != (db >= 0.0f)) {
        // The ends lie on different sides, so the divisor is never zero. Distances 3 and -1 give t
        // = 0.75, and the texture coordinates move by the same share.
        const float t = da / (da - db);
        scratch.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
      }
    }
    polygon.swap(scratch);
    // Fewer than three corners enclose nothing; clearing also ends the loop over the planes.
    if (polygon.size() < 3) polygon.clear();
  }
}

void addPolygon(UiMesh& mesh, const std::vector<ClipVertex>& polygon, glm::vec4 color, const Image* texture) {
  auto vertex = [&](std::size_t i) { return UiVertex{polygon[i].position, polygon[i].uv, color}; };
  // Five corners give the quads 0,1,2,3 and 0,3,4,4; fewer than three give none.
  for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
    const std::size_t last = i + 2 < polygon.size() ? i + 2 : i + 1;
    mesh.addQuad(vertex(0), vertex(i), vertex(i + 1), vertex(last), texture);
  }
}

void addSplitByRect(const std::vector<ClipVertex>& polygon, glm::vec2 min, glm::vec2 max, glm::vec4 color,
                    const Image* texture, UiMesh& inside, UiMesh& outside, std::vector<ClipVertex>& piece,
                    std::vector<ClipVertex>& scratch) {
  const HalfPlane above{{0.0f, 1.0f}, max.y}, below{{0.0f, -1.0f}, -min.y};
  const HalfPlane notAbove{{0.0f, -1.0f}, -max.y}, notBelow{{0.0f, 1.0f}, min.y};
  // The left and right parts are also limited to the rectangle's height. Otherwise they would
  // overlap the above and below parts at the corners, and a translucent colour would be drawn
  // twice there.
  const HalfPlane left{{-1.0f, 0.0f}, -min.x}, right{{1.0f, 0.0f}, max.x};
  const HalfPlane notLeft{{1.0f, 0.0f}, min.x}, notRight{{-1.0f, 0.0f}, -max.x};
  struct Part {
    HalfPlane planes[4];
    int count;
    UiMesh* into;
  };
  const Part parts[] = {{{above}, 1, &outside},
                        {{below}, 1, &outside},
                        {{left, notAbove, notBelow}, 3, &outside},
                        {{right, notAbove, notBelow}, 3, &outside},
                        {{notLeft, notRight, notAbove, notBelow}, 4, &inside}};
  for (const Part& part : parts) {
    piece = polygon;
    clipPolygon(piece, part.planes, part.count, scratch);
    // A side of the polygon lying on the rectangle's edge leaves a sliver of no area behind.
    float area = 0.0f;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const glm::vec2 p = piece[i].position, q = piece[(i + 1) % piece.size()].position;
      // Sums to twice the signed area; the sign depends on the corner order, hence the absolute
      // value below.
      area += p.x * q.y - q.x * p.y;
    }
    if (std::abs(area) > 1e-4f) addPolygon(*part.into, piece, color, texture);
  }
}

}  // namespace eng::ui
