// Broken clips and controllers stop the load with one message that names the file, the JSON path
// and what was wrong; nothing crashes.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/particle_emitter.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace {

// Loads a table of deliberately faulty scenes and compares the ContentError each one raises with
// the expected file, JSON path and fragments of its message. `scene` selects what to load, while
// `file` is where the fault must be reported, which may be a clip or controller the scene merely
// refers to. All fragments in `saying` have to occur, in any order.
struct Broken {
  const char* scene;
  const char* file;
  const char* jsonPath;
  std::vector<const char*> saying;
};

TEST(AnimContent, BrokenClipsAndControllersAreReportedWithFileAndPath) {
  // A fault found inside a separate controller or clip is reported at its own place there. One
  // found while a component is being set up is reported at the component's field in the scene, and
  // the inner place, such as "/defaultState" or "clips/Wave.json: /tracks/0", goes into the
  // message.
  const Broken cases[] = {
      {"MissingState", "animators/MissingState.json", "/transitions/0/to",
       {"no state named \"Opne\"", "the states are Closed, Open"}},
      {"MissingClip", "animators/MissingClip.json", "/states/0/clip", {"no clip named \"Nope\"", "clips/Nope.json"}},
      {"InlineController", "scenes/InlineController.json", "/objects/0/components/0/controller",
       {"/defaultState", "no state named \"Open\""}},
      {"AnimatorMissingChild", "scenes/AnimatorMissingChild.json", "/objects/0/components/0/controller",
       {"state \"Open\"", "clips/Wave.json: /tracks/0", "no child \"Hand\" under \"Thing\""}},
      {"MissingChild", "scenes/MissingChild.json", "/objects/0/components/0/clips",
       {"clips/Wave.json: /tracks/0", "no child \"Hand\""}},
      {"MissingProperty", "scenes/MissingProperty.json", "/objects/0/components/0/clips",
       {"clip \"Glow\"", "no property \"glow\"", "position, rotation, scale and active"}},
      {"BadKeys", "clips/BadKeys.json", "/tracks/0/keys/1/0", {"time order"}},
      {"BrokenFile", "clips/Broken.json", "/tracks/0", {"not valid JSON"}},
      {"OutsideFolder", "scenes/OutsideFolder.json", "/objects/0/components/0/clips", {"not a clip name"}},
      {"LoopWithoutLength", "scenes/LoopWithoutLength.json", "/objects/0/components/0/clips",
       {"/loop", "a looping clip needs a length above 0"}},
      {"BadRange", "scenes/BadRange.json", "/objects/0/components/0/lifetime", {"min no greater than max"}},
      {"BadColorCurve", "scenes/BadColorCurve.json", "/objects/0/components/0/colorOverLife", {"[time, colour]"}},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.scene);
    eng::Content content(VELLORAN_TEST_DIR "/fixtures/broken");
    eng::World world;
    // Kept outside the try, so that only an error from loading the scene itself can satisfy a
    // case.
    content.loadTemplates(world);
    try {
      content.loadScene(world, c.scene);
      ADD_FAILURE() << "the scene loaded";
    } catch (const eng::ContentError& e) {
      EXPECT_EQ(e.file(), c.file) << e.what();
      EXPECT_EQ(e.jsonPath(), c.jsonPath) << e.what();
      for (const char* words : c.saying) EXPECT_NE(e.problem().find(words), std::string::npos) << e.what();
    }
  }
}

}  // namespace
