// Drawing checked through the pixels of offscreen frames: placement, handedness, fog, the world's
// bend, culling, camera order and run-time changes of materials and meshes.
#include <gtest/gtest.h>

#include "engine/anim/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/curved_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_stats.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "offscreen_app.h"

namespace eng::testing {
namespace {

constexpr glm::ivec3 kRed{255, 0, 0};
constexpr glm::ivec3 kGreen{0, 255, 0};
constexpr glm::ivec3 kBlue{0, 0, 255};
constexpr glm::ivec3 kWhite{255, 255, 255};

// Without lighting the pixel can be compared with an exact colour. Each call makes a new material,
// so recolouring one object leaves the others alone.
MaterialPtr unlit(glm::vec4 color) {
  auto m = std::make_shared<Material>("test");
  m->setLit(false);
  m->setColor(color);
  return m;
}

// The mesh is white, so the colour that shows comes from the material.
GameObject* addUnlitBox(World& world, glm::vec4 color, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
  GameObject* o = addMeshObject(world, boxMesh(glm::vec4(1.0f)), position, scale);
  o->getComponent<MeshRenderer>()->setMaterial(unlit(color));
  return o;
}

// For lit surfaces, whose exact shade depends on the light: red must be strong and the other two
// weak.
bool isRedDominant(glm::ivec3 p) { return p.r > 120 && p.g < 70 && p.b < 70; }

// Gives each test a 64 x 64 screen and a camera at the origin looking along +z. Tests add objects,
// run a frame, then read pixels and renderStats(). With a 60 degree view, one unit at distance d
// covers about 55.4 / d pixels, which is where the sample positions below come from; pixel y
// counts up from the bottom.
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    app = OffscreenApp::start({64, 64}, why);
    SKIP_WITHOUT_DRAWING(app, why);
    // Comes after the skip check because it needs a started app.
    camera = addCamera(app->world(), glm::vec3(0.0f));
  }
  std::unique_ptr<OffscreenApp> app;
  GameObject* camera = nullptr;
};

TEST_F(Drawing, LitBoxAheadOfTheCameraCoversTheCentreAndTheSkyTheRest) {
  // The box's near face, 4.5 units away, reaches about 6 pixels from the centre, so the corners
  // sampled below must show sky.
  addMeshObject(app->world(), boxMesh({1, 0, 0, 1}), {0, 0, 5});
  app->frames();
  const Image s = app->screen();
  ASSERT_EQ(s.width, 64);
  ASSERT_EQ(s.height, 64);
  EXPECT_TRUE(isRedDominant(pixelAt(s, 32, 32)));
  EXPECT_FALSE(isRedDominant(pixelAt(s, 2, 2)));
  EXPECT_FALSE(isRedDominant(pixelAt(s, 61, 61)));
}

// A camera at the origin looks along +z with a 60 degree view: at 10 units ahead, x = -5 lies
// 4.3 pixels from the left edge of a 64 pixel screen, y = 4 lies 54 pixels up.
TEST_F(Drawing, LeftRightUpAndDownOfTheWorldShowWhereThePlayerExpectsThem) {
  struct Case {
    const char* where;
    glm::vec3 position;
    glm::ivec2 expected;
    glm::ivec2 mirrored;
  };
  // A mirrored pixel is 63 minus the expected one on the tested axis, so a flipped picture shows
  // red exactly where it must not: 63 - 4 = 59 and 63 - 54 = 9.
  const Case cases[] = {
      {"lane on the left", {-5, 0, 10}, {4, 32}, {59, 32}},
      {"lane on the right", {5, 0, 10}, {59, 32}, {4, 32}},
      {"above", {0, 4, 10}, {32, 54}, {32, 9}},
      {"below", {0, -4, 10}, {32, 9}, {32, 54}},
  };
  for (const Case& c : cases) {
    GameObject* box = addUnlitBox(app->world(), {1, 0, 0, 1}, c.position, glm::vec3(1.2f));
    app->frames();
    const Image s = app->screen();
    EXPECT_TRUE(looksLike(pixelAt(s, c.expected.x, c.expected.y), kRed)) << c.where;
    EXPECT_FALSE(looksLike(pixelAt(s, c.mirrored.x, c.mirrored.y), kRed)) << c.where;
    // The camera's own projection has to agree with what was drawn. For x = -5 it gives 32 - 5 x
    // 5.54 = 4.3 against the whole pixel 4, hence the tolerance.
    const glm::vec3 projected = camera->getComponent<Camera>()->worldToScreenPoint(c.position, {64, 64});
    EXPECT_NEAR(projected.x, float(c.expected.x), 1.5f) << c.where;
    EXPECT_NEAR(projected.y, float(c.expected.y), 1.5f) << c.where;
    // The box has to go before the next case: the left lane's expected pixel is the right lane's
    // mirrored one, which must not be red.
    app->world().destroy(box);
  }
}

TEST_F(Drawing, OrthographicCameraShowsSizesWithoutPerspective) {
  Camera& cam = *camera->getComponent<Camera>();
  // In a perspective view this box, 50 units away, would be about 2 pixels wide near x 34 and miss
  // the sample at 48.
  cam.projection = Projection::orthographic;
  cam.orthographicSize = 4.0f;  // 8 units over 64 pixels
  addUnlitBox(app->world(), {1, 0, 0, 1}, {2, 0, 50}, {2, 2, 2});  // x 1..3: pixels 40..56
  app->frames();
  const Image s = app->screen();
  EXPECT_TRUE(looksLike(pixelAt(s, 48, 32), kRed));
  EXPECT_FALSE(looksLike(pixelAt(s, 36, 32), kRed));
  EXPECT_FALSE(looksLike(pixelAt(s, 60, 32), kRed));
}

TEST_F(Drawing, LinearFogRunsFromClearToTheFogColourAndFollowsRunTimeChanges) {
  // A reference to the shared settings, so each assignment below is seen by the next frame with no
  // further call.
  RenderSettings& fog = renderSettings();
  fog.fog = true;
  fog.fogStart = 10.0f;
  fog.fogEnd = 50.0f;
  fog.fogColor = {0, 0, 1};
  // Thin enough that its front face lies practically at its position, and wide enough to fill the
  // view even at 100 units, where the view reaches about 58 units to each side.
  GameObject* wall = addUnlitBox(app->world(), {1, 1, 1, 1}, {0, 0, 100}, {200, 200, 0.01f});
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), kBlue, 6)) << "beyond the end: all fog";

  wall->transform().setPosition({0, 0, 30});  // halfway from start to end
  app->frames();
  // The fog share is (30 - 10) / (50 - 10) = 0.5, so red and green fall to about 128 while blue,
  // full in both wall and fog, stays at 255.
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), {128, 128, 255}, 8)) << "halfway: half fog";

  wall->transform().setPosition({0, 0, 5});
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), kWhite, 6)) << "before the start: no fog";

  wall->transform().setPosition({0, 0, 100});
  // The wall is back at 100 units, where the first frame was all fog, so a white pixel can only
  // come from the new distances.
  fog.fogStart = 900.0f;
  fog.fogEnd = 1000.0f;
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), kWhite, 6)) << "fog pushed back at run time";

  fog.fogStart = 10.0f;
  fog.fogEnd = 50.0f;
  // Start and end are again the values that hid the wall at 100 units; the switch alone has to
  // bring the white back.
  fog.fog = false;
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), kWhite, 6)) << "fog switched off";
}

// 60 units ahead with bend 5: 5 x 0.001 x 60^2 = 18 units, about 17 pixels at that distance.
TEST_F(Drawing, BendMovesFarObjectsDownAndSidewaysAndSwitchesOff) {
  addUnlitBox(app->world(), {1, 0, 0, 1}, {0, 0, 60}, {5, 5, 1});
  auto* bend = camera->addComponent<CurvedWorld>();
  bend->bendY = 5.0f;
  app->frames();
  Image s = app->screen();
  EXPECT_FALSE(looksLike(pixelAt(s, 32, 32), kRed)) << "the far box left the centre";
  // The box is under 5 pixels high at this distance, so a move of 17 pixels takes it clear of the
  // centre.
  EXPECT_TRUE(looksLike(pixelAt(s, 32, 32 - 17), kRed)) << "it went down";

  bend->bendY = 0.0f;
  bend->bendX = 5.0f;
  app->frames();
  s = app->screen();
  EXPECT_FALSE(looksLike(pixelAt(s, 32, 32), kRed));
  EXPECT_TRUE(looksLike(pixelAt(s, 32 + 17, 32), kRed)) << "positive bend X turns the far world right";

  bend->biasX = 60.0f;  // nothing bends before the bias distance
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), kRed));

  // The bias goes back to 0 first, otherwise the box would stay in the centre even if disabling
  // did nothing.
  bend->biasX = 0.0f;
  bend->setEnabled(false);
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), kRed)) << "a disabled bend bends nothing";
}

// Unbent, the box is above the top of the view; the bend brings it down into sight, so culling
// must judge it where it is drawn.
TEST_F(Drawing, ObjectBentIntoViewIsNotCulled) {
  // At 60 units the view's top is 60 x tan 30 = 34.6 units up, and the box spans 42 to 48. Lowered
  // by 18 it spans 24 to 30, which is about pixel rows 54 to 60, so row 55 is sampled.
  addUnlitBox(app->world(), {1, 0, 0, 1}, {0, 45, 60}, {6, 6, 1});
  camera->addComponent<CurvedWorld>()->bendY = 5.0f;  // 18 units down: y 27, 50 pixels up
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 55), kRed));
  // The counter shows that the box passed culling, apart from what the pixel says.
  EXPECT_EQ(renderStats().instances, 1);
}

// An object wholly under an opaque part of the interface is not drawn at all; one that shows past
// its edge is, with the interface still over it. The bend counts, as for the view's edges.
TEST_F(Drawing, ObjectsWhollyUnderOpaqueInterfaceAreSkipped) {
  // addOpaque() covers pixels 8 to 56 on both axes, and it is this covered area that objects are
  // tested against.
  addOverlayDrawer([](Canvas& c) { c.addOpaque({8, 8}, {56, 56}, {0, 0, 1, 1}); });
  GameObject* box = addUnlitBox(app->world(), {1, 0, 0, 1}, {0, 0, 10});  // about 6 pixels wide
  app->frames();
  // The blue pixel alone would look the same with the box drawn beneath the panel, so the skip has
  // to be read from the counter.
  EXPECT_EQ(renderStats().instances, 0);
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), kBlue));

  box->transform().setPosition({4.5f, 0, 10});  // from x 53 to 61, past the panel's edge at 56
  app->frames();
  EXPECT_EQ(renderStats().instances, 1);
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 59, 32), kRed));
  // Column 54 lies within the box's width but under the panel: the object is drawn whole and the
  // interface goes over it.
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 54, 32), kBlue));

  // Drawn straight ahead under the panel, bent down past its lower edge.
  box->transform().setPosition({0, 0, 60});
  camera->addComponent<CurvedWorld>()->bendY = 8.0f;  // 29 units down: 5 pixels from the bottom
  app->frames();
  // Judged without the bend the box would sit at row 32 under the panel and count 0. The bend
  // lowers it by 8 x 0.001 x 60^2 = 28.8 units, about 27 pixels, to row 5, below the panel's edge
  // at 8.
  EXPECT_EQ(renderStats().instances, 1);
}

TEST_F(Drawing, CameraDrawsOnlyTheLayersInItsMask) {
  GameObject* ghost = addUnlitBox(app->world(), {1, 0, 0, 1}, {0, 0, 5});
  ghost->setLayer(layers::byName("Night"));
  Camera& cam = *camera->getComponent<Camera>();
  cam.cullingMask.bits = layers::maskOf({"Default", "Hero"});
  app->frames();
  EXPECT_FALSE(looksLike(pixelAt(app->screen(), 32, 32), kRed));
  // An object outside the mask isn't counted as an instance, so it is left out before drawing and
  // not just painted over.
  EXPECT_EQ(renderStats().instances, 0);

  // Adds a layer to the mask and keeps those already set.
  cam.cullingMask.bits |= layers::maskOf({"Night"});
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), kRed));
}

TEST_F(Drawing, CamerasDrawInDepthOrderIntoTheirViewports) {
  Camera& first = *camera->getComponent<Camera>();
  first.clearFlags = ClearFlags::color;
  first.backgroundColor = {0, 1, 0, 1};
  Camera& second = *addCamera(app->world(), glm::vec3(0.0f))->getComponent<Camera>();
  second.clearFlags = ClearFlags::color;
  second.backgroundColor = {0, 0, 1, 1};
  // Fractions of the screen as x, y, width and height: the right half, from pixel 32 on. The
  // samples at 10 and 54 lie on either side of that edge.
  second.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
  second.depth = 1.0f;
  app->frames();
  Image s = app->screen();
  EXPECT_TRUE(looksLike(pixelAt(s, 10, 32), kGreen, 2));
  EXPECT_TRUE(looksLike(pixelAt(s, 54, 32), kBlue, 2));

  // Keeping the colour of the cameras before it, a camera only adds its objects.
  second.clearFlags = ClearFlags::depth;
  second.viewport = {0, 0, 1, 1};
  addUnlitBox(app->world(), {1, 0, 0, 1}, {0, 0, 5});
  // With an empty mask the first camera draws no objects and just clears to green, so the red box
  // can come from the second camera alone.
  first.cullingMask.bits = 0;
  app->frames();
  s = app->screen();
  EXPECT_TRUE(looksLike(pixelAt(s, 32, 32), kRed, 2));
  EXPECT_TRUE(looksLike(pixelAt(s, 4, 32), kGreen, 2));

  first.depth = 2.0f;  // now the green camera comes last and covers everything
  app->frames();
  // The first camera's mask is still empty, so once it draws last its clear wipes out the box and
  // nothing puts it back.
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), kGreen, 2));
}

TEST_F(Drawing, RepeatedObjectsAreDrawnTogetherAndHiddenOnesAreSkipped) {
  // One mesh shared by all 40 boxes, which is what lets them go out in a single call. At 20 units
  // the view reaches 11.5 units to each side, so the whole grid is in sight.
  const MeshPtr box = boxMesh({1, 0.8f, 0, 1});
  for (int i = 0; i < 40; ++i) addMeshObject(app->world(), box, {float(i % 8) - 4.0f, float(i / 8) - 2.0f, 20});
  app->frames();
  EXPECT_EQ(renderStats().instances, 40);
  EXPECT_EQ(renderStats().drawCalls, 2) << "one call for the boxes, one for the sky";

  GameObject* odd = addMeshObject(app->world(), box, {0, 0, 10});
  odd->getComponent<MeshRenderer>()->setMaterial(unlit({0, 0, 1, 1}));
  addMeshObject(app->world(), box, {0, 0, -5});  // behind the camera
  GameObject* hidden = addMeshObject(app->world(), box, {1, 0, 10});
  hidden->setActive(false);
  app->frames();
  // 40 boxes and the blue one make 41; the one behind the camera and the inactive one add nothing.
  // The blue box has its own material and so needs its own call: boxes, blue box and sky make 3.
  EXPECT_EQ(renderStats().instances, 41);
  EXPECT_EQ(renderStats().drawCalls, 3);
}

TEST_F(Drawing, MirroredObjectShowsItsOutsideLitLikeTheOriginal) {
  GameObject* box = addMeshObject(app->world(), boxMesh({1, 1, 1, 1}), {0, 0, 5}, {2, 2, 2});
  app->frames();
  // The lit shade isn't known in advance, so the unmirrored box serves as the reference.
  const glm::ivec3 plain = pixelAt(app->screen(), 32, 32);
  // A negative scale on one axis reverses the winding of the triangles. Unless drawing allows for
  // that, the faces towards the camera count as back faces and the box shows its inside or the
  // wrong light.
  box->transform().setLocalScale({-2, 2, 2});
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), plain, 3));
  EXPECT_EQ(renderStats().instances, 1);
}

TEST_F(Drawing, MaterialsAndMeshesChangeAtRunTime) {
  const MaterialPtr shared = unlit({1, 0, 0, 1});
  GameObject* left = addMeshObject(app->world(), boxMesh({1, 1, 1, 1}), {-2, 0, 8});
  GameObject* right = addMeshObject(app->world(), boxMesh({1, 1, 1, 1}), {2, 0, 8});
  left->getComponent<MeshRenderer>()->setMaterial(shared);
  right->getComponent<MeshRenderer>()->setMaterial(shared);
  // The near faces are 7.5 units away, where 2 units are about 15 pixels: 32 - 15 and 32 + 15.
  const glm::ivec2 l(17, 32), r(47, 32);
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), l.x, l.y), kRed, 4));

  // Sets by property name the same colour that unlit() set without one.
  shared->setColor("_Color", {0, 1, 0, 1});
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), l.x, l.y), kGreen, 4)) << "a shared material changes everywhere";
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), r.x, r.y), kGreen, 4));

  right->getComponent<MeshRenderer>()->ownMaterial().setColor({0, 0, 1, 1});
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), l.x, l.y), kGreen, 4)) << "a private copy changes one object";
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), r.x, r.y), kBlue, 4));

  left->getComponent<MeshRenderer>()->setMaterial(nullptr);  // the default material shows mesh colours
  left->getComponent<MeshRenderer>()->setMesh(boxMesh({1, 0, 1, 1}));
  app->frames();
  const glm::ivec3 p = pixelAt(app->screen(), l.x, l.y);
  // The default material decides the shade, so bounds are checked here instead of an exact colour:
  // magenta means strong red and blue with little green.
  EXPECT_TRUE(p.r > 100 && p.b > 100 && p.g < 60) << p.r << " " << p.g << " " << p.b;
}

TEST_F(Drawing, TextureShowsUprightOnAQuadFacingTheCamera) {
  MeshBuilder b;
  // The plane lies flat facing up, as the ground in the blob shadow test uses it; the turn of -90
  // degrees about x stands it up towards the camera.
  b.addShape(Shape::plane, glm::mat4_cast(quatFromEuler({-90, 0, 0})), glm::vec4(1.0f));  // faces -z
  GameObject* poster = addMeshObject(app->world(), b.build("poster"), {0, 0, 3}, {3, 3, 1});
  poster->getComponent<MeshRenderer>()->setMaterial(findMaterial("poster"));
  app->frames();
  const Image s = app->screen();
  // Row 44 is 12 above the middle and row 20 is 12 below it, so a picture shown upside down swaps
  // the two colours.
  EXPECT_TRUE(looksLike(pixelAt(s, 32, 44), kRed, 8)) << "the picture's top rows at the top";
  EXPECT_TRUE(looksLike(pixelAt(s, 32, 20), kBlue, 8));
}

TEST_F(Drawing, BlobShadowDarkensTheGroundUnderIt) {
  camera->transform().setPosition({0, 6, 0});
  camera->transform().setEulerAngles({90, 0, 0});  // looking down
  MeshBuilder b;
  b.addShape(Shape::plane, glm::mat4(1.0f), glm::vec4(1.0f));
  const MeshPtr plane = b.build("plane");
  addMeshObject(app->world(), plane, {0, 0, 0}, {20, 1, 20})->getComponent<MeshRenderer>()->setMaterial(unlit({1, 1, 1, 1}));
  // Raised by 0.02 above the ground: two planes at the same height would compete in the depth test
  // and show in patches.
  addMeshObject(app->world(), plane, {0, 0.02f, 0}, {4, 1, 4})->getComponent<MeshRenderer>()->setMaterial(findMaterial("blob_shadow"));
  app->frames();
  const Image s = app->screen();
  // From 6 units up one unit is about 9 pixels, so the rim sample is a little under a unit from
  // the middle, still on the shadow, while (60, 60) is plain ground.
  const glm::ivec3 middle = pixelAt(s, 32, 32), rim = pixelAt(s, 32 + 8, 32), outside = pixelAt(s, 60, 60);
  EXPECT_LT(middle.r, 40);
  EXPECT_GT(rim.r, middle.r + 40) << "softer towards the edge";
  EXPECT_TRUE(looksLike(outside, kWhite, 3));
}

TEST_F(Drawing, ParticlesShowAsSoftSpotsFacingTheCameraOnTheirLayer) {
  GameObject* sparks = app->world().createObject("Sparks");
  sparks->transform().setPosition({0, 0, 6});
  auto* emitter = sparks->addComponent<ParticleEmitter>();
  // A single particle with no speed stays in the middle of the view, and a lifetime of 10 seconds
  // outlasts the few frames drawn here.
  emitter->burst = 1;
  emitter->startSpeed = FloatRange{0.0f};
  emitter->startSize = FloatRange{3.0f};
  emitter->lifetime = FloatRange{10.0f};
  emitter->color = {1, 0, 0, 1};
  emitter->play();
  // Against black, red at the edge can come from the particle alone.
  camera->getComponent<Camera>()->clearFlags = ClearFlags::color;
  camera->getComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
  app->frames(2);
  Image s = app->screen();
  EXPECT_TRUE(looksLike(pixelAt(s, 32, 32), kRed, 12)) << "solid in the middle";
  // Size 3 at 6 units is about 28 pixels across, 14 to each side, so 11 pixels out is still on the
  // spot but in its fading part.
  const glm::ivec3 edge = pixelAt(s, 32 + 11, 32);
  EXPECT_GT(edge.r, 0);
  EXPECT_LT(edge.r, 200) << "soft towards the edge";

  // Particles follow the layer of the object that carries the emitter; with Night outside the mask
  // the pixel must be exactly the black background.
  sparks->setLayer(layers::byName("Night"));
  camera->getComponent<Camera>()->cullingMask.bits = layers::maskOf({"Default"});
  app->frames();
  EXPECT_TRUE(looksLike(pixelAt(app->screen(), 32, 32), {0, 0, 0}, 0));
}

TEST_F(Drawing, SkyRunsFromTheHorizonColourUpToTheTopColour) {
  renderSettings().fogColor = {1.0f, 0.75f, 0.5f};
  renderSettings().sky = findMaterial("sky");  // top #2050C0
  app->frames();
  const Image s = app->screen();
  // The camera is level, so the horizon runs through the middle of the screen, between rows 31 and
  // 32. The expected colour is fogColor in bytes: 0.75 x 255 = 191 and 0.5 x 255 = 128.
  EXPECT_TRUE(looksLike(pixelAt(s, 32, 31), {255, 192, 128}, 16)) << "at the horizon the sky has its horizon colour";
  // The top row looks about 30 degrees up, far from straight overhead, so the sky needn't have
  // reached its top colour; only the turn from red to blue is checked.
  const glm::ivec3 high = pixelAt(s, 32, 63);
  EXPECT_GT(high.b, high.r) << "towards the top it turns blue";
}

}  // namespace
}  // namespace eng::testing
