#pragma once
// A real App drawing offscreen, for tests that check drawing through the pixels it produces.
// Where no OpenGL 3.3 context can be had, the test is skipped with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/app.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

namespace eng::testing {

inline const std::filesystem::path kRenderFixtures = VELLORAN_TEST_DIR "/fixtures";

class OffscreenApp {
 public:
  // Null, with `why`, when drawing is not possible here.
  static std::unique_ptr<OffscreenApp> start(glm::ivec2 size, std::string& why, const std::string& scene = "Empty",
                                             const std::filesystem::path& content = kRenderFixtures / "scene");
  App& app() { return *app_; }
  World& world() { return app_->world(); }
  void frames(int n = 1);
  // The last drawn frame, RGB rows from the top.
  Image screen();
  // With VELLORAN_RENDER_SHOTS set to a folder, writes the last frame there as NAME.png, to look at.
  void keepShot(const std::string& name);

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<App> app_;
};

// A pixel of an RGB or RGBA picture, counted from the bottom left like the screen.
glm::ivec3 pixelAt(const Image& image, int x, int y);
// Each channel within `tolerance` of the colour (0..255).
::testing::AssertionResult looksLike(glm::ivec3 pixel, glm::ivec3 colour, int tolerance = 24);

// Objects for scenes built in code.
GameObject* addCamera(World& world, glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f));
GameObject* addMeshObject(World& world, MeshPtr mesh, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f));
MeshPtr boxMesh(glm::vec4 color);

}  // namespace eng::testing

#define SKIP_WITHOUT_DRAWING(app, why) \
  if (!(app)) GTEST_SKIP() << "cannot draw here: " << (why)
