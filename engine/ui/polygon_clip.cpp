#include "engine/ui/polygon_clip.h"

namespace eng::ui {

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
        const float t = da / (da - db);
        scratch.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
      }
    }
    polygon.swap(scratch);
    if (polygon.size() < 3) polygon.clear();
  }
}

void addPolygon(UiMesh& mesh, const std::vector<ClipVertex>& polygon, glm::vec4 color, const Image* texture) {
  auto vertex = [&](std::size_t i) { return UiVertex{polygon[i].position, polygon[i].uv, color}; };
  for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
    const std::size_t last = i + 2 < polygon.size() ? i + 2 : i + 1;
    mesh.addQuad(vertex(0), vertex(i), vertex(i + 1), vertex(last), texture);
  }
}

}  // namespace eng::ui
