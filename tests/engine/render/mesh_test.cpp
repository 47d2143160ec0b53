// Low-poly shapes: faces that look outwards (so culling keeps them) with flat normals, also when
// a part is mirrored, and recipes merged into one mesh.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/content/content.h"
#include "engine/render/render_assets.h"
#include "offscreen_app.h"

namespace eng::testing {
namespace {

// Every triangle: its corners run the way the front face does in the left-handed frame, its
// normal matches that winding, and it looks away from the shape's centre.
void expectOutwardFaces(const Mesh& mesh, glm::vec3 center, const char* what) {
  const auto v = mesh.vertices();
  const auto idx = mesh.indices();
  ASSERT_FALSE(idx.empty()) << what;
  for (std::size_t i = 0; i < idx.size(); i += 3) {
    const MeshVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    const glm::vec3 winding = glm::cross(c.position - a.position, b.position - a.position);
    const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
    EXPECT_GT(glm::dot(winding, a.normal), 0.0f) << what << " triangle " << i / 3 << ": winding against its normal";
    EXPECT_GT(glm::dot(a.normal, centroid - center), 0.0f) << what << " triangle " << i / 3 << " looks inwards";
    EXPECT_EQ(a.normal, b.normal) << what << ": flat";
    EXPECT_EQ(a.normal, c.normal) << what << ": flat";
  }
}

TEST(Shapes, EveryFaceLooksOutwardsAlsoWhenMirrored) {
  const std::pair<Shape, const char*> shapes[] = {{Shape::box, "box"},       {Shape::cylinder, "cylinder"},
                                                  {Shape::cone, "cone"},     {Shape::sphere, "sphere"},
                                                  {Shape::wedge, "wedge"}};
  const glm::mat4 placements[] = {glm::mat4(1.0f),
                                  glm::scale(glm::mat4(1.0f), {-1.0f, 2.0f, 1.0f}),
                                  glm::rotate(glm::translate(glm::mat4(1.0f), {3, 0, 0}), 1.0f, {0, 1, 1})};
  for (const auto& [shape, name] : shapes)
    for (const glm::mat4& placement : placements) {
      MeshBuilder b;
      b.addShape(shape, placement, glm::vec4(1.0f));
      // The wedge's middle is off its pivot: its slope runs through the pivot.
      const glm::vec3 inside = shape == Shape::wedge ? glm::vec3(0.0f, -1.0f / 6.0f, 1.0f / 6.0f) : glm::vec3(0.0f);
      expectOutwardFaces(*b.build(name), glm::vec3(placement * glm::vec4(inside, 1.0f)), name);
    }
}

TEST(Shapes, UnitSizesBoundsAndPlaneRows) {
  MeshBuilder b;
  b.addShape(Shape::box, glm::mat4(1.0f), glm::vec4(1.0f));
  const MeshPtr box = b.build("box");
  EXPECT_EQ(box->boundsMin(), glm::vec3(-0.5f));
  EXPECT_EQ(box->boundsMax(), glm::vec3(0.5f));
  EXPECT_EQ(box->triangleCount(), 12);

  b.addShape(Shape::plane, glm::mat4(1.0f), glm::vec4(1.0f), {2, 1, 10});
  const MeshPtr plane = b.build("plane");
  EXPECT_EQ(plane->triangleCount(), 40);
  for (const auto& v : plane->vertices()) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
  // Mirrored, the plane still looks up.
  b.addShape(Shape::plane, glm::scale(glm::mat4(1.0f), {-1, 1, 1}), glm::vec4(1.0f));
  const MeshPtr flipped = b.build("flipped");
  expectOutwardFaces(*flipped, {0, -1, 0}, "mirrored plane");

  b.addShape(Shape::box, glm::scale(glm::mat4(1.0f), {1, 0, 1}), glm::vec4(1.0f));
  EXPECT_TRUE(b.empty()) << "a part squashed to nothing adds nothing";

  // Rows along a long part: a rail of 20 rows along z has 20 quads down each long side.
  b.addShape(Shape::box, glm::scale(glm::mat4(1.0f), {0.2f, 0.2f, 40}), glm::vec4(1.0f), {1, 1, 20});
  const MeshPtr rail = b.build("rail");
  EXPECT_EQ(rail->triangleCount(), 2 * (2 * 20 + 2 * 20 + 2 * 1));
  expectOutwardFaces(*rail, glm::vec3(0.0f), "rail");
  b.addShape(Shape::cylinder, glm::mat4(1.0f), glm::vec4(1.0f), {8, 5, 1});
  const MeshPtr pipe = b.build("pipe");
  EXPECT_EQ(pipe->triangleCount(), 8 * 5 * 2 + 8 * 2);
  expectOutwardFaces(*pipe, glm::vec3(0.0f), "pipe");
  b.addShape(Shape::cone, glm::mat4(1.0f), glm::vec4(1.0f), {8, 3, 1});
  expectOutwardFaces(*b.build("cone"), glm::vec3(0.0f), "cone in rows");
}

// Faces never seen are left out by the way they look in the unit shape, wherever the part is
// placed; the rest stay as they were.
TEST(Shapes, HiddenFacesAreLeftOut) {
  const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.0f), {2, 1, 0}), 0.7f, {0, 1, 0});
  const glm::mat3 turn(turned);
  struct Case {
    Shape shape;
    glm::ivec3 segments;
    FaceMask hidden;
    int triangles;
    std::vector<glm::vec3> gone;  // unit-shape directions that no face may look along
    const char* what;
  };
  const Case cases[] = {
      {Shape::box, {1, 1, 1}, facing(1, false) | facing(2, true), 8, {{0, -1, 0}, {0, 0, 1}}, "box without bottom and back"},
      {Shape::box, {1, 1, 16}, facing(1, false), 2 * (2 * 16 + 16 + 1 + 1), {{0, -1, 0}}, "rail without bottom"},
      {Shape::cone, {12, 1, 1}, facing(1, false), 12, {{0, -1, 0}}, "cone without base"},
      {Shape::cylinder, {10, 1, 1}, facing(1, true) | facing(1, false), 20, {{0, 1, 0}, {0, -1, 0}}, "open pipe"},
      {Shape::wedge, {0, 0, 0}, facing(1, false) | facing(2, true), 4, {{0, -1, 0}, {0, 0, 1}}, "wedge on a wall"},
  };
  for (const Case& c : cases) {
    MeshBuilder b;
    b.addShape(c.shape, turned, glm::vec4(1.0f), c.segments, c.hidden);
    const MeshPtr mesh = b.build(c.what);
    EXPECT_EQ(mesh->triangleCount(), c.triangles) << c.what;
    for (const MeshVertex& v : mesh->vertices())
      for (const glm::vec3& gone : c.gone) EXPECT_LT(glm::dot(v.normal, turn * gone), 0.999f) << c.what;
  }
}

TEST(Recipes, PartsMergeIntoOneMeshWithTheirColoursAndPlacement) {
  clearRenderAssets();
  Content content(kRenderFixtures / "scene");
  const MeshPtr lamps = loadMesh("tinted_lamps");  // two copies of props/lamp, the second tinted
  const MeshPtr lamp = loadMesh("props/lamp");
  ASSERT_TRUE(lamps && lamp);
  EXPECT_EQ(lamps->vertices().size(), lamp->vertices().size() * 2);
  EXPECT_EQ(lamps->triangleCount(), lamp->triangleCount() * 2);
  EXPECT_NEAR(lamps->boundsMin().x, lamp->boundsMin().x - 1.0f, 1e-5f);
  EXPECT_NEAR(lamps->boundsMax().x, lamp->boundsMax().x + 1.0f, 1e-5f);
  const MeshVertex& plain = lamps->vertices()[0];
  const MeshVertex& tinted = lamps->vertices()[lamp->vertices().size()];
  EXPECT_EQ(plain.color, lamp->vertices()[0].color);
  EXPECT_EQ(tinted.color.r, lamp->vertices()[0].color.r);
  EXPECT_EQ(tinted.color.g, 0) << "tinted by #FF000080";
  EXPECT_EQ(tinted.color.a, 128);
}

}  // namespace
}  // namespace eng::testing
