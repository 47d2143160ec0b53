/*
 * Turns unit shapes and finished meshes into one list of vertices and one of indices. For a shape,
 * addShape first stores the placement, normal matrix, colour and hidden faces in members, then
 * generates corners in unit space and hands each face to addFace, which reads those members to
 * settle direction, hiding, winding and triangles. addMesh goes round that path, because the
 * vertices it copies already have normals and colours. build moves both lists into a Mesh, whose
 * constructor draws an id and measures the bounds.
 */
#include "engine/render/mesh.h"

#include <atomic>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// Ids start at 1, and the atomic counter keeps them distinct even when meshes are made on several
// threads.
std::uint64_t nextMeshId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

glm::u8vec4 toBytes(glm::vec4 c) {
  // The added 0.5 makes the truncating conversion round to the nearest byte: 0.5 becomes 128.0 and
  // gives 128, while 1.0 becomes 255.5 and still gives 255.
  c = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
  return glm::u8vec4(c);
}

// The left-handed frame's normal of a face whose corners run counter-clockwise on screen when the
// face is seen from the front.
glm::vec3 faceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  // The operands are swapped against the usual (b - a) x (c - a) for the left-handed frame. With a
  // (0,0,0), b (1,0,0) and c (1,0,1) the result is (0,1,0), up. Its length depends on the size of
  // the face, so callers normalize it where that matters.
  return glm::cross(c - a, b - a);
}

// The direction among `hidden` that a unit shape's face looks along, if any.
bool looksAlong(glm::vec3 unitNormal, FaceMask hidden) {
  const glm::vec3 n = glm::normalize(unitNormal);
  // The tolerance takes up rounding only: 0.9999 is the cosine of about 0.8 degrees, so a face
  // that visibly slants is kept.
  for (int axis = 0; axis < 3; ++axis)
    if (std::abs(n[axis]) > 0.9999f && (hidden & facing(axis, n[axis] > 0.0f)) != 0) return true;
  return false;
}

}  // namespace

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)), id_(nextMeshId()) {
  // A mesh without vertices keeps the zero bounds and radius of the member defaults.
  if (vertices_.empty()) return;
  min_ = max_ = vertices_[0].position;
  for (const auto& v : vertices_) {
    min_ = glm::min(min_, v.position);
    max_ = glm::max(max_, v.position);
  }
  const glm::vec3 c = boundsCenter();
  // The radius reaches from the centre of the box to the farthest vertex, so the sphere holds
  // every vertex but need not be the smallest one that does. A unit cube gives sqrt(0.75), about
  // 0.866.
  for (const auto& v : vertices_) radius_ = std::max(radius_, glm::length(v.position - c));
}

// Takes three or four corners in unit space. The first three must not lie on one line, since the
// normal comes from them alone and a zero normal cannot be normalized.
void MeshBuilder::addFace(std::span<const glm::vec3> p, std::span<const glm::vec2> uv) {
  // Which way the face looks: its winding in the unit shape, turned outwards for convex shapes,
  // then taken through the placement.
  glm::vec3 unitNormal = faceNormal(p[0], p[1], p[2]);
  // Callers may list the corners of convex shapes in either direction: when the normal points from
  // the face towards `inside_`, it is turned round here, and the winding follows it below.
  if (orientOutwards_) {
    glm::vec3 centroid(0.0f);
    for (const auto& q : p) centroid += q;
    centroid /= float(p.size());
    if (glm::dot(unitNormal, centroid - inside_) < 0.0f) unitNormal = -unitNormal;
  }
  // Tested before the placement is applied, so "-y" means the bottom of the unit shape even when
  // the part is rotated.
  if (hidden_ != 0 && looksAlong(unitNormal, hidden_)) return;
  // The inverse transpose keeps the normal at right angles to the face under uneven scaling, where
  // the plain matrix would tilt it.
  const glm::vec3 n = glm::normalize(normalMatrix_ * unitNormal);
  glm::vec3 placed[4];
  for (std::size_t i = 0; i < p.size(); ++i) placed[i] = glm::vec3(placement_ * glm::vec4(p[i], 1.0f));
  // The corners go round so that the front face is the side the normal points to (a mirroring
  // placement turns the winding round).
  const bool reverse = glm::dot(faceNormal(placed[0], placed[1], placed[2]), n) < 0.0f;

  const auto base = std::uint32_t(vertices_.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    // Position and texture coordinate use the same index, so each corner keeps its own coordinate
    // when the order is reversed.
    const std::size_t k = reverse ? p.size() - 1 - i : i;
    vertices_.push_back({placed[k], n, color_, uv[k]});
  }
  // A fan around the first corner: a quad gives 0,1,2 and 0,2,3, a triangle just 0,1,2.
  for (std::uint32_t i = 1; i + 1 < p.size(); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
}

void MeshBuilder::addQuad(const glm::vec3 (&p)[4], const glm::vec2 (&uv)[4]) { addFace(p, uv); }

void MeshBuilder::addTriangle(const glm::vec3 (&p)[3], const glm::vec2 (&uv)[3]) { addFace(p, uv); }

void MeshBuilder::addShape(Shape shape, const glm::mat4& placement, glm::vec4 color, glm::ivec3 segments,
                           FaceMask hidden) {
  // A part scaled to nothing on some axis adds nothing (and has no normals to speak of).
  if (std::abs(glm::determinant(glm::mat3(placement))) < 1e-12f) return;
  // addFace reads these members, so all of them must be set before the first face is added.
  placement_ = placement;
  normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(placement)));
  color_ = toBytes(color);
  // The plane goes through its own `inside_` point, so the test in addFace would have no side to
  // choose; the order of its corners decides instead.
  orientOutwards_ = shape != Shape::plane;
  hidden_ = hidden;
  // A point well inside the shape; the wedge's slope runs through the middle of its box.
  inside_ = shape == Shape::wedge ? glm::vec3(0.0f, -1.0f / 6.0f, 1.0f / 6.0f) : glm::vec3(0.0f);
  constexpr float h = 0.5f;
  const glm::vec2 quadUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

  switch (shape) {
    case Shape::box: {
      // Each face a grid of quads, turned outwards by addFace.
      const glm::ivec3 n = glm::max(segments, glm::ivec3(1));
      // The two other axes follow in a cycle, so axis 1 has u = 2 and v = 0, and each face is
      // split by the counts of the axes it spans. Segments (1, 1, 20) give 20 quads on each of the
      // four long faces and one on each end, 82 in all.
      for (int axis = 0; axis < 3; ++axis)
        for (float side : {-h, h}) {
          const int u = (axis + 1) % 3, v = (axis + 2) % 3;
          for (int i = 0; i < n[u]; ++i)
            for (int j = 0; j < n[v]; ++j) {
              const float u0 = float(i) / float(n[u]), u1 = float(i + 1) / float(n[u]);
              const float v0 = float(j) / float(n[v]), v1 = float(j + 1) / float(n[v]);
              const float du[4] = {u0, u1, u1, u0}, dv[4] = {v0, v0, v1, v1};
              glm::vec3 p[4];
              glm::vec2 uv[4];
              for (int k = 0; k < 4; ++k) {
                p[k][axis] = side;
                p[k][u] = du[k] - h;
                p[k][v] = dv[k] - h;
                // The coordinates run from 0 to 1 over the whole face, so splitting it does not
                // repeat the texture.
                uv[k] = {du[k], dv[k]};
              }
              addQuad(p, uv);
            }
        }
      break;
    }
    case Shape::cylinder:
    case Shape::cone: {
      // Zero picks the default of 12, and 1 or 2 is raised to 3, the fewest sides that enclose
      // anything.
      const int n = std::max(3, segments.x > 0 ? segments.x : 12);
      const int rows = std::max(1, segments.y);
      const float topRadius = shape == Shape::cone ? 0.0f : h;
      auto ring = [&](int i, float along) {
        // The remainder sends i = n back to angle 0, so the last side ends on exactly the same
        // points as the first begins with and leaves no crack.
        const float a = 2.0f * std::numbers::pi_v<float> * float(i % n) / float(n);
        // `along` runs from 0 at the bottom to 1 at the top; halfway up a cone the radius is 0.5 -
        // 0.5 * 0.5 = 0.25.
        const float radius = h + (topRadius - h) * along;
        return glm::vec3(std::cos(a) * radius, along - h, std::sin(a) * radius);
      };
      for (int i = 0; i < n; ++i) {
        const float u0 = float(i) / float(n), u1 = float(i + 1) / float(n);
        for (int r = 0; r < rows; ++r) {
          const float a0 = float(r) / float(rows), a1 = float(r + 1) / float(rows);
          // In the top row of a cone both upper corners meet in the tip, so a quad would add a
          // triangle without area.
          if (shape == Shape::cone && r == rows - 1) {
            const glm::vec3 p[3] = {ring(i, a0), ring(i + 1, a0), {0, h, 0}};
            const glm::vec2 uv[3] = {{u0, a0}, {u1, a0}, {(u0 + u1) * 0.5f, 1}};
            addTriangle(p, uv);
          } else {
            const glm::vec3 p[4] = {ring(i, a0), ring(i + 1, a0), ring(i + 1, a1), ring(i, a1)};
            const glm::vec2 uv[4] = {{u0, a0}, {u1, a0}, {u1, a1}, {u0, a1}};
            addQuad(p, uv);
          }
        }
        if (shape == Shape::cylinder) {
          const glm::vec3 cap[3] = {{0, h, 0}, ring(i, 1.0f), ring(i + 1, 1.0f)};
          const glm::vec2 capUv[3] = {{0.5f, 0.5f}, {0, 0}, {1, 0}};
          addTriangle(cap, capUv);
        }
        const glm::vec3 bottom[3] = {{0, -h, 0}, ring(i, 0.0f), ring(i + 1, 0.0f)};
        const glm::vec2 bottomUv[3] = {{0.5f, 0.5f}, {0, 0}, {1, 0}};
        addTriangle(bottom, bottomUv);
      }
      break;
    }
    case Shape::sphere: {
      const int n = std::max(3, segments.x > 0 ? segments.x : 12);
      // At least two rings, because the first and last rows are built differently: n = 3 would
      // otherwise give one row that had to be both.
      const int rings = std::max(2, n / 2);
      auto point = [&](int i, int j) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(i % n) / float(n);
        // This angle climbs from the bottom pole at 0 to the top pole at pi.
        const float b = std::numbers::pi_v<float> * float(j) / float(rings);
        return glm::vec3(std::cos(a) * std::sin(b) * h, -std::cos(b) * h, std::sin(a) * std::sin(b) * h);
      };
      for (int j = 0; j < rings; ++j)
        for (int i = 0; i < n; ++i) {
          const float u0 = float(i) / float(n), u1 = float(i + 1) / float(n);
          const float v0 = float(j) / float(rings), v1 = float(j + 1) / float(rings);
          // At a pole one edge of the quad shrinks to a point. In the bottom row that would be the
          // first two corners, leaving addFace without a normal, so both end rows are triangles.
          if (j == 0) {
            const glm::vec3 p[3] = {point(i, 0), point(i + 1, 1), point(i, 1)};
            const glm::vec2 uv[3] = {{u0, v0}, {u1, v1}, {u0, v1}};
            addTriangle(p, uv);
          } else if (j == rings - 1) {
            const glm::vec3 p[3] = {point(i, j), point(i + 1, j), point(i, rings)};
            const glm::vec2 uv[3] = {{u0, v0}, {u1, v0}, {u0, v1}};
            addTriangle(p, uv);
          } else {
            const glm::vec3 p[4] = {point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)};
            const glm::vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            addQuad(p, uv);
          }
        }
      break;
    }
    case Shape::wedge: {
      const glm::vec3 bottom[4] = {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}};
      const glm::vec3 back[4] = {{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}};
      // The slope lies on y = z and its normal has equal parts of y and z, so no hidden direction
      // ever drops it.
      const glm::vec3 slope[4] = {{-h, -h, -h}, {h, -h, -h}, {h, h, h}, {-h, h, h}};
      addQuad(bottom, quadUv);
      addQuad(back, quadUv);
      addQuad(slope, quadUv);
      // Both sides list their corners in the same order, so one of them winds inwards until
      // addFace turns it.
      for (float x : {-h, h}) {
        const glm::vec3 side[3] = {{x, -h, -h}, {x, -h, h}, {x, h, h}};
        const glm::vec2 sideUv[3] = {{0, 0}, {1, 0}, {1, 1}};
        addTriangle(side, sideUv);
      }
      break;
    }
    case Shape::plane: {
      const int nx = std::max(1, segments.x), nz = std::max(1, segments.z);
      for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
          const float x0 = float(i) / float(nx), x1 = float(i + 1) / float(nx);
          const float z0 = float(j) / float(nz), z1 = float(j + 1) / float(nz);
          // Counter-clockwise seen from above in the left-handed frame, so the face looks up.
          const glm::vec3 p[4] = {{x0 - h, 0, z0 - h}, {x1 - h, 0, z0 - h}, {x1 - h, 0, z1 - h}, {x0 - h, 0, z1 - h}};
          const glm::vec2 uv[4] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
          addQuad(p, uv);
        }
      break;
    }
  }
}

void MeshBuilder::addMesh(const Mesh& mesh, const glm::mat4& placement, glm::vec4 tint) {
  // A flattening placement has no inverse, which the normal matrix below needs.
  if (std::abs(glm::determinant(glm::mat3(placement))) < 1e-12f) return;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
  const bool mirrored = glm::determinant(glm::mat3(placement)) < 0.0f;
  const auto base = std::uint32_t(vertices_.size());
  for (const auto& v : mesh.vertices()) {
    MeshVertex out = v;
    out.position = glm::vec3(placement * glm::vec4(v.position, 1.0f));
    out.normal = glm::normalize(normalMatrix * v.normal);
    // Bytes go back to 0..1 before the tint multiplies them; toBytes then clamps, so a tint above
    // 1 brightens no further than 255.
    out.color = toBytes(glm::vec4(v.color) / 255.0f * tint);
    vertices_.push_back(out);
  }
  const auto indices = mesh.indices();
  // One or two indices left over at the end form no triangle and are not copied.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    // A mirror turns the winding round; swap two corners to keep the faces looking out.
    indices_.push_back(base + indices[i]);
    indices_.push_back(base + indices[mirrored ? i + 2 : i + 1]);
    indices_.push_back(base + indices[mirrored ? i + 1 : i + 2]);
  }
}

MeshPtr MeshBuilder::build(std::string name) {
  auto mesh = std::make_shared<const Mesh>(std::move(name), std::move(vertices_), std::move(indices_));
  // A moved-from vector has no promised contents; clearing both lets the builder start another
  // mesh with indices from 0.
  vertices_.clear();
  indices_.clear();
  return mesh;
}

}  // namespace eng
