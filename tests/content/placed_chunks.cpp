/*
 * Puts the real game content on a stage where tests can examine it. The fixture builds a temporary
 * content folder of symbolic links with one empty scene, starts the app on it and places one
 * instance of each template in the track folder. The name, root object and terrain component of
 * each go into chunks_, which the tests then loop over. Two tree helpers answer whether an object
 * lies under another and walk a whole hierarchy.
 */
#include "tests/content/placed_chunks.h"

#include <algorithm>
#include <fstream>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "track/terrain_information.h"

namespace content_testing {

namespace fs = std::filesystem;

fs::path contentWithEmptyScene(const std::string& name, const std::map<std::string, std::string>& extraTemplates) {
  const fs::path root = eng::testing::freshTempDir(name);
  for (const auto& entry : fs::directory_iterator(VELLORAN_CONTENT_DIR)) {
    const fs::path file = entry.path().filename();
    // With extra templates, this folder becomes a real directory whose entries are linked one by
    // one. Were it linked whole, writing under-test would go through the link into the real
    // content.
    if (file == "scenes" || (file == "templates" && !extraTemplates.empty())) continue;
    fs::create_symlink(entry.path(), root / file);
  }
  if (!extraTemplates.empty()) {
    fs::create_directories(root / "templates" / "under-test");
    for (const auto& entry : fs::directory_iterator(fs::path(VELLORAN_CONTENT_DIR) / "templates"))
      fs::create_symlink(entry.path(), root / "templates" / entry.path().filename());
    for (const auto& [file, json] : extraTemplates) std::ofstream(root / "templates" / "under-test" / file) << json;
  }
  fs::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "Empty.json") << R"({"objects": []})";
  return root;
}

std::vector<std::string> templateNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(VELLORAN_CONTENT_DIR) / "templates" / folder))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// An object counts as inside itself, and null is inside nothing.
bool inside(const eng::GameObject* object, const eng::GameObject& root) {
  for (const eng::GameObject* o = object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

void forEachObject(eng::GameObject& object, const std::function<void(eng::GameObject&)>& visit) {
  visit(object);
  for (int i = 0; i < object.childCount(); ++i) forEachObject(*object.child(i), visit);
}

float PlacedChunks::Placed::z() const { return root->transform().position().z; }

void PlacedChunks::SetUp() {
  app_ = std::make_unique<eng::testing::TestApp>(contentWithEmptyScene("placed-chunks"), "Empty");
  float z = 0.0f;
  for (const std::string& name : templateNamesIn("track")) {
    const eng::Template original = app_->world().findTemplate(name);
    ASSERT_TRUE(original) << name << " did not load as a template";
    eng::GameObject* chunk = app_->world().instantiate(original, {0.0f, 0.0f, z});
    auto* info = chunk->getComponent<TerrainInformation>();
    ASSERT_NE(info, nullptr) << name << " carries no TerrainInformation";
    info->GetStart();
    chunks_.push_back({name, chunk, info});
    // Chunks follow each other in name order, so the third stands at z 2000.
    z += 1000.0f;
  }
  app_->frames(1);
}

}  // namespace content_testing
