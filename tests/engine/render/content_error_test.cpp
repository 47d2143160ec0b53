// Broken meshes, materials, targets and drawing fields stop the load with one message naming the
// file, the place in it and what was expected.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/render/render_assets.h"
#include "engine/scene/world.h"
#include "offscreen_app.h"

namespace eng::testing {
namespace {

// Gives the text of the ContentError that loading the scene throws. Assets are cleared first and
// the world and content are new, so one broken case can't be answered from what an earlier one
// left behind. Templates load outside the try: an error there fails the test instead of being
// returned.
std::string loadError(const std::string& scene) {
  clearRenderAssets();
  World world;
  Content content(kRenderFixtures / "broken");
  content.loadTemplates(world);
  try {
    content.loadScene(world, scene);
  } catch (const ContentError& e) {
    return e.what();
  }
  // This text holds none of the expected parts, so a scene that loads by mistake fails its case
  // and the output says why.
  return "(loaded without an error)";
}

TEST(ContentErrors, NameTheFileThePlaceAndWhatWasExpected) {
  struct Case {
    const char* scene;
    std::vector<const char*> says;
  };
  // The scene's name picks the broken file it leads to. Where a mesh is named by a scene, the
  // message may have to give both ends, as in UnknownShape: the scene's field and the shape inside
  // the recipe. InlineRecipe has its recipe in the scene itself, so the scene file is the one
  // named.
  const Case cases[] = {
      {"UnknownShape", {"scenes/UnknownShape.json", "/objects/0/components/0/mesh", "meshes/unknown_shape.json",
                        "/parts/1/shape", "\"wedge\""}},
      {"NoShape", {"meshes/no_shape.json", "/parts/0", "either \"shape\" or \"mesh\""}},
      {"BadColor", {"meshes/bad_color.json", "/parts/0/color", "expected a colour"}},
      {"ExtraKey", {"meshes/extra_key.json", "/parts/0/colour", "unknown key"}},
      {"MeshLoop", {"meshes/loop_a.json", "contains a copy of itself"}},
      {"NotJson", {"meshes/not_json.json", "not valid JSON"}},
      {"BadSegments", {"meshes/bad_segments.json", "/parts/0/segments", "from 3 to 256"}},
      {"BoxSegments", {"meshes/box_segments.json", "/parts/0/segments", "[nx, ny, nz]"}},
      {"WedgeSegments", {"meshes/wedge_segments.json", "/parts/0/segments", "no segments"}},
      {"BadHide", {"meshes/bad_hide.json", "/parts/0/hide", "\"-y\""}},
      {"MissingMesh", {"meshes/nowhere.json", "no such file"}},
      {"EscapingName", {"is not an asset name"}},
      {"InlineRecipe", {"scenes/InlineRecipe.json", "/objects/0/components/0/mesh", "/parts/0/scale", "3 numbers"}},
      {"BadBlend", {"materials/bad_blend.json", "/blend", "\"alpha\""}},
      {"MissingTexture", {"materials/missing_texture.json", "/texture", "textures/nope.png"}},
      {"HugeTarget", {"targets/huge.json", "/width", "from 1 to 4096"}},
      {"UnknownLayer", {"scenes/UnknownLayer.json", "/cullingMask", "Nightt"}},
  };
  for (const Case& c : cases) {
    const std::string message = loadError(c.scene);
    // Parts are looked for one by one, so their order and the words between them are free to
    // change.
    for (const char* part : c.says) EXPECT_NE(message.find(part), std::string::npos) << c.scene << ": " << message;
  }
}

TEST(ContentErrors, RunTimeLookupsOfMissingAssetsGiveNothing) {
  clearRenderAssets();
  Content content(kRenderFixtures / "broken");
  // The load test above needs an error for this mesh and for the target "huge"; asked for by name
  // at run time, the same assets give null instead of throwing.
  EXPECT_EQ(findMesh("unknown_shape"), nullptr);
  EXPECT_EQ(findMaterial("no_such_material"), nullptr);
  EXPECT_EQ(findRenderTarget("huge"), nullptr);
  // A built-in texture is still found, so the nulls above don't come from lookups that fail for
  // everything.
  EXPECT_NE(findTexture("builtin/blob"), nullptr);
}

}  // namespace
}  // namespace eng::testing
