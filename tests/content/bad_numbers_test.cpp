// The real game on its own content with one number made wrong: each kind of content file, and the
// limits fields declare, stop the game with exit code 2 and one line naming the file, the JSON path
// and what was wrong, never with an abort.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/test_app.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so the file written back differs only in the replaced
// text.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One edit to one content file and the complaint it must cause. `find` is matched as raw text, so
// its spacing has to agree with the file's.
struct BadNumber {
  const char* what;
  const char* file;     // under content/
  const char* find;     // its first occurrence is replaced
  const char* replace;
  const char* message;  // part of the log line
};

TEST(BadContentNumbers, StopTheGameNamingTheFileAndTheJsonPath) {
  // 1e400 is well-formed JSON but beyond the largest double, about 1.8e308, so it tests the
  // reading of numbers; the later cases hold readable numbers that break a field's own limits.
  // Positions count from zero: "item 2" is the third coordinate, and the number put in after
  // "Default" is at /1.
  const BadNumber cases[] = {
      {"a template", "templates/obstacles/Cones.json", "\"lengthBarrier\": 1.2", "\"lengthBarrier\": 1e400",
       "templates/obstacles/Cones.json: /components/0/lengthBarrier: the number 1e400 is too large to be read"},
      {"the main scene, loaded after the loading page", "scenes/MainGame.json", "\"gravityFactor\": 2.0",
       "\"gravityFactor\": 2e400",
       "scenes/MainGame.json: /objects/0/components/0/gravityFactor: the number 2e400 is too large to be read"},
      {"a mesh", "meshes/items/coin.json", "\"scale\": [0.9,", "\"scale\": [1e400,",
       "meshes/items/coin.json: /parts/0/scale/0: the number 1e400 is too large to be read"},
      {"a clip", "clips/ui/LoadingBob.json", "\"length\": 1.6", "\"length\": -1e400",
       "clips/ui/LoadingBob.json: /length: the number -1e400 is too large to be read"},
      {"an animator", "animators/LoadingPage.json", "\"clip\": \"ui/LoadingIntro\"",
       "\"clip\": \"ui/LoadingIntro\", \"speed\": 1e400",
       "animators/LoadingPage.json: /states/0/speed: the number 1e400 is too large to be read"},
      {"the layers", "layers.json", "\"Default\",", "\"Default\", 1e400,",
       "layers.json: /1: the number 1e400 is too large to be read"},
      {"a collider without height", "templates/obstacles/Cones.json", "\"scale\": [3.2, 0.76, 1.2]",
       "\"scale\": [3.2, 0, 1.2]", "templates/obstacles/Cones.json: /children/0: Collider: its box is 3.2 x 0 x 1.2"},
      {"a place far outside the world", "templates/obstacles/Cones.json", "\"position\": [0, 0.38, 0]",
       "\"position\": [0, 0.38, 1e9]",
       "templates/obstacles/Cones.json: /children/0/position: item 2: expected a number from -100000 to 100000"},
      {"a chance above 100", "templates/obstacles/Cones.json", "\"lengthBarrier\": 1.2",
       "\"lengthBarrier\": 1.2, \"percentShow\": 140",
       "templates/obstacles/Cones.json: /components/0/percentShow: expected a number from 0 to 100, not 140"},
      {"a negative count", "templates/boards/Skis001.json", "\"burst\": 10", "\"burst\": -10",
       "/burst: expected a number of at least 0, not -10"},
      {"a range that runs backwards", "templates/world/SignalLamp.json", "\"timeChange\": [5, 10]",
       "\"timeChange\": [10, 5]",
       "templates/world/SignalLamp.json: /components/1/timeChange: the range [10,5] runs backwards"},
  };
  for (const BadNumber& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case edits its own full copy of the content, so neither the real files nor the next
    // case see the wrong number.
    const fs::path dir = eng::testing::freshTempDir("bad-numbers");
    fs::copy(VELLORAN_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    const fs::path file = dir / "content" / c.file;
    std::string text = slurp(file);
    const auto at = text.find(c.find);
    // Stops the test when the content has changed and the edit would no longer apply; otherwise
    // the game would run on correct numbers.
    ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.find;
    text.replace(at, std::string(c.find).size(), c.replace);
    // The temporary stream is closed at the end of the statement, so the whole text is on disk
    // before the game reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    // Keeps the game running past its start, since the main scene is read only after the loading
    // page.
    std::ofstream(dir / "play.script") << "wait 5\n";

    // The relative data, content and script paths resolve inside the copy because of the cd, and
    // the log is caught from stderr.
    const std::string command = std::string("cd '") + dir.string() + "' && '" + VELLORAN_GAME +
                                "' --headless --data-dir data --content-dir content --script play.script 2> log.txt";
    const int status = std::system(command.c_str());
    const std::string log = slurp(dir / "log.txt");
    // system() returns a wait status, not an exit code. An abort fails either here, as a signal,
    // or below, where a shell would report 134 instead of 2.
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 2) << log;
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
  }
}

}  // namespace
