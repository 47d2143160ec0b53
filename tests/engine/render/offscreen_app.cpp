/*
 * Runs a real App on an offscreen window host so that tests can draw frames and check the pixels.
 * A successful start comes first, then frames, and only then screen or keepShot, because both read
 * the last drawn frame. The pixel helpers compare single points of a captured picture, and the
 * object helpers fill the app's world with cameras and boxes before it is drawn.
 */
#include "offscreen_app.h"

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window_host.h"
#include "engine/scene/world.h"
#include "tests/support/test_app.h"

namespace eng::testing {

std::unique_ptr<OffscreenApp> OffscreenApp::start(glm::ivec2 size, std::string& why, const std::string& scene,
                                                  const std::filesystem::path& content) {
  Options o;
  o.host = HostKind::offscreen;
  o.width = size.x;
  o.height = size.y;
  o.contentDir = content;
  o.scene = scene;
  auto host = WindowHost::open(HostKind::offscreen, o, why);
  // The host is opened before the folder and the App are made, so where drawing is impossible
  // nothing else has been set up yet.
  if (!host) return nullptr;
  auto result = std::unique_ptr<OffscreenApp>(new OffscreenApp);
  // GoogleTest gives null when no test is running; the folder is then named "render".
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  result->dataDir_ = freshTempDir(info ? info->name() : "render");
  o.dataDir = result->dataDir_;
  result->app_ = std::make_unique<App>(o);
  result->app_->setHost(std::move(host));
  if (!result->app_->start(GameSetup{})) {
    why = "the app did not start (see the log)";
    return nullptr;
  }
  return result;
}

void OffscreenApp::frames(int n) {
  for (int i = 0; i < n; ++i) {
    // A fixed step of 1/60 s keeps the drawn result independent of how fast the machine is.
    app_->runFrame(1.0f / 60.0f);
    app_->host().present();
  }
}

Image OffscreenApp::screen() {
  Image picture;
  // EXPECT records the failure but does not stop, so the caller still gets a picture, perhaps an
  // empty one.
  EXPECT_TRUE(captureScreen(picture)) << "no frame to capture";
  return picture;
}

void OffscreenApp::keepShot(const std::string& name) {
  const char* folder = std::getenv("VELLORAN_RENDER_SHOTS");
  if (!folder || !*folder) return;
  std::string error;
  if (!saveScreenshot(std::filesystem::path(folder) / (name + ".png"), error)) ADD_FAILURE() << error;
}

glm::ivec3 pixelAt(const Image& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
    ADD_FAILURE() << "pixel (" << x << ", " << y << ") outside a " << image.width << " x " << image.height << " picture";
    // The failure is already recorded; returning here keeps the index below from reaching outside
    // the pixels.
    return glm::ivec3(-1);
  }
  // Rows are stored from the top while y counts from the bottom: in a 40 x 30 RGB picture, (1, 1)
  // is row 28, pixel 1121, byte 3363.
  const std::size_t row = std::size_t(image.height - 1 - y);
  const std::size_t at = (row * std::size_t(image.width) + std::size_t(x)) * std::size_t(image.channels);
  return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

::testing::AssertionResult looksLike(glm::ivec3 pixel, glm::ivec3 colour, int tolerance) {
  // Channels are compared one by one, so a large error in one is not averaged away by the others.
  const glm::ivec3 d = glm::abs(pixel - colour);
  if (d.x <= tolerance && d.y <= tolerance && d.z <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << pixel.x << ", " << pixel.y << ", " << pixel.z << ") is not ("
                                       << colour.x << ", " << colour.y << ", " << colour.z << ") within " << tolerance;
}

GameObject* addCamera(World& world, glm::vec3 position, glm::vec3 eulerDegrees) {
  GameObject* o = world.createObject("Camera");
  o->transform().setPosition(position);
  o->transform().setEulerAngles(eulerDegrees);
  o->addComponent<Camera>();
  return o;
}

GameObject* addMeshObject(World& world, MeshPtr mesh, glm::vec3 position, glm::vec3 scale) {
  GameObject* o = world.createObject("Mesh");
  o->transform().setPosition(position);
  o->transform().setLocalScale(scale);
  o->addComponent<MeshRenderer>()->setMesh(std::move(mesh));
  return o;
}

MeshPtr boxMesh(glm::vec4 color) {
  MeshBuilder b;
  b.addShape(Shape::box, glm::mat4(1.0f), color);
  return b.build("box");
}

}  // namespace eng::testing
