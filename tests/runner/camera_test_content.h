#pragma once
// The game's real content with one extra scene written by the test: a fresh folder whose entries
// link to the real content, so the templates under test are the ones the game ships.
#include <filesystem>
#include <string>

namespace camera_testing {

std::filesystem::path contentWithScene(const std::string& sceneName, const std::string& sceneJson);

}  // namespace camera_testing
