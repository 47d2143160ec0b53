#pragma once
// The game's own content with an empty scene, and every chunk design placed once in it, far apart,
// and collected as the pool does: what the content tests look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_app.h"

namespace eng {
class GameObject;
}
class TerrainInformation;

namespace content_testing {

// A fresh folder linking to the real content, with the scene "Empty"; `extraTemplates` (file name
// to JSON text) are added in a template folder of their own.
std::filesystem::path contentWithEmptyScene(const std::string& name,
                                            const std::map<std::string, std::string>& extraTemplates = {});
// The template names of one folder under content/templates, sorted.
std::vector<std::string> templateNamesIn(const std::string& folder);
bool inside(const eng::GameObject* object, const eng::GameObject& root);
void forEachObject(eng::GameObject& object, const std::function<void(eng::GameObject&)>& visit);

class PlacedChunks : public ::testing::Test {
 protected:
  void SetUp() override;

  struct Placed {
    std::string name;
    eng::GameObject* root;
    TerrainInformation* info;
    float z() const;
  };
  std::unique_ptr<eng::testing::TestApp> app_;
  std::vector<Placed> chunks_;
};

}  // namespace content_testing
