/*
 * Links the content entries except scenes into a fresh folder and gives that folder a real scenes
 * directory, so that writing the test's scene cannot reach the shipped content through a link.
 */
#include "tests/runner/camera_test_content.h"

#include <fstream>

#include "tests/support/test_app.h"

namespace camera_testing {

std::filesystem::path contentWithScene(const std::string& sceneName, const std::string& sceneJson) {
  namespace fs = std::filesystem;
  const fs::path root = eng::testing::freshTempDir("camera-content");
  for (const auto& entry : fs::directory_iterator(VELLORAN_CONTENT_DIR))
    if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), root / entry.path().filename());
  fs::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / (sceneName + ".json")) << sceneJson;
  return root;
}

}  // namespace camera_testing
