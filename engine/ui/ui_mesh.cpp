/*
 * Sends a mesh to the canvas quad by quad: corners are moved to the screen, quads that miss the
 * clip are dropped and colours are tinted. A quad of one colour goes out whole; any other is cut
 * into a grid of cells, each filled with the colour at its middle. The corner order, round from
 * the bottom left, must hold in each array here.
 */
#include "engine/ui/ui_mesh.h"

namespace eng::ui {
namespace {

constexpr int kBands = 8;

bool sameColor(const glm::vec4& a, const glm::vec4& b) {
  // Differences below 1e-4 in each channel count as equal, so rounding does not split a plain
  // quad.
  const glm::vec4 d = glm::abs(a - b);
  return d.x < 1e-4f && d.y < 1e-4f && d.z < 1e-4f && d.w < 1e-4f;
}

template <class T>
T bilinear(const T (&corner)[4], float u, float v) {
  const T bottom = corner[0] + (corner[1] - corner[0]) * u;
  // Corner 3 is the top left and corner 2 the top right, so the top edge runs from 3 to 2 to go
  // the same way as the bottom one.
  const T top = corner[3] + (corner[2] - corner[3]) * u;
  return bottom + (top - bottom) * v;
}

bool overlaps(const glm::vec2 (&p)[4], const ScreenBox& clip) {
  if (clip.unlimited()) return true;
  // The test uses the box around the corners, so a rotated quad may pass without reaching the
  // clip; touching an edge counts as overlap.
  const glm::vec2 lo = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
  const glm::vec2 hi = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
  return hi.x >= clip.min.x && lo.x <= clip.max.x && hi.y >= clip.min.y && lo.y <= clip.max.y;
}

}  // namespace

void drawMesh(Canvas& canvas, const UiMesh& mesh, const glm::mat3& toScreen, glm::vec4 tint, const ScreenBox& clip) {
  for (std::size_t q = 0; q < mesh.quadCount(); ++q) {
    const UiVertex* v = &mesh.vertices[q * 4];
    const glm::vec2 screen[4] = {applyPoint(toScreen, v[0].position), applyPoint(toScreen, v[1].position),
                                 applyPoint(toScreen, v[2].position), applyPoint(toScreen, v[3].position)};
    if (!overlaps(screen, clip)) continue;
    const glm::vec2 uv[4] = {v[0].uv, v[1].uv, v[2].uv, v[3].uv};
    const glm::vec4 color[4] = {v[0].color * tint, v[1].color * tint, v[2].color * tint, v[3].color * tint};
    const Image* texture = mesh.textures[q];
    // A gradient from left to right gives across = 8 and up = 1, so 8 cells; one that changes
    // along both axes gives 64.
    const int across = sameColor(color[0], color[1]) && sameColor(color[3], color[2]) ? 1 : kBands;
    const int up = sameColor(color[0], color[3]) && sameColor(color[1], color[2]) ? 1 : kBands;
    if (across == 1 && up == 1) {
      canvas.addCorners(screen, uv, color[0], texture, clip.min, clip.max);
      continue;
    }
    for (int j = 0; j < up; ++j) {
      const float v0 = float(j) / float(up), v1 = float(j + 1) / float(up);
      for (int i = 0; i < across; ++i) {
        const float u0 = float(i) / float(across), u1 = float(i + 1) / float(across);
        const glm::vec2 cellCorners[4] = {bilinear(screen, u0, v0), bilinear(screen, u1, v0), bilinear(screen, u1, v1),
                                          bilinear(screen, u0, v1)};
        const glm::vec2 cellUvs[4] = {bilinear(uv, u0, v0), bilinear(uv, u1, v0), bilinear(uv, u1, v1),
                                      bilinear(uv, u0, v1)};
        canvas.addCorners(cellCorners, cellUvs, bilinear(color, (u0 + u1) * 0.5f, (v0 + v1) * 0.5f), texture, clip.min,
                          clip.max);
      }
    }
  }
}

}  // namespace eng::ui
