// Icon recipes that cannot be drawn are refused with the icon and the field named, and the
// generator then exits non-zero having written nothing, so the build stops with that message.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/icons/recipe.h"

namespace {

using nlohmann::json;

// Messages are matched by a part of their text, so a case may give only the field's path and the
// start of the complaint.
TEST(IconRecipes, ABadRecipeIsNamedByItsIconAndField) {
  struct Case {
    const char* shapes;  // the shapes of icon "icons/t", or a whole file when it starts with '!'
    const char* message;
  };
  // The misspelt "centre" also leaves "center" absent, and the expected message is the one about
  // the unknown field: that must be reported ahead of the missing one, or the typing mistake would
  // be harder to spot. Limits are crossed closely where they depend on another field: a 10 by 10
  // rectangle allows a radius of 5, and the case gives 6.
  const std::vector<Case> cases = {
      {R"([{"shape": "blob", "color": "#FFFFFF"}])", R"(icon "icons/t", shapes/0/shape: "blob" is not a shape)"},
      {R"([{"shape": "disc", "center": [50, 50], "radius": 10}])", R"(icon "icons/t", shapes/0/color: missing)"},
      {R"([{"shape": "disc", "center": [50, 50], "radius": 10, "color": "red"}])", "shapes/0/color: \"red\" is not a colour"},
      {R"([{"shape": "disc", "center": [50, 50], "radius": 10, "color": "#12345"}])", "shapes/0/color: \"#12345\" is not a colour"},
      {R"([{"shape": "disc", "center": [50, 50], "radius": -4, "color": "#FFFFFF"}])", "shapes/0/radius: -4 is out of range"},
      {R"([{"shape": "disc", "center": [50, "x"], "radius": 4, "color": "#FFFFFF"}])", "shapes/0/center/1: expected a number"},
      {R"([{"shape": "disc", "center": [50], "radius": 4, "color": "#FFFFFF"}])", "shapes/0/center: expected two numbers"},
      {R"([{"shape": "disc", "centre": [50, 50], "radius": 4, "color": "#FFFFFF"}])", "shapes/0/centre: unknown field"},
      {R"([{"shape": "rect", "center": [50, 50], "size": [10, 10], "radius": 6, "color": "#FFFFFF"}])", "shapes/0/radius: 6 is more than half"},
      {R"([{"shape": "arc", "center": [50, 50], "radius": 9, "width": 2, "from": 90, "to": 10, "color": "#FFFFFF"}])", "shapes/0/to: 10 does not follow from 90"},
      {R"([{"shape": "polygon", "points": [[0, 0], [10, 0]], "color": "#FFFFFF"}])", "shapes/0/points: expected a list of at least 3"},
      {R"([{"shape": "line", "points": [[0, 0], [10, "a"]], "width": 3, "color": "#FFFFFF"}])", "shapes/0/points/1: expected two numbers"},
      {R"([{"shape": "star", "center": [50, 50], "radius": 9, "inner": 12, "color": "#FFFFFF"}])", "shapes/0/inner: 12 is not less than the radius 9"},
      {R"([{"shape": "star", "center": [50, 50], "radius": 9, "inner": 4, "tips": 5.5, "color": "#FFFFFF"}])", "shapes/0/tips: expected a whole number"},
      {R"([{"shape": "disc", "center": [50, 50], "radius": 9, "color": "#FFFFFF", "outline": {"width": 2}}])", "shapes/0/outline/color: missing"},
      {R"([{"shape": "disc", "center": [50, 50], "radius": 9, "cut": true}])", "shapes/0/cut: the first shape cannot cut"},
      {R"([{"shape": "disc", "center": [50, 50], "radius": 9, "color": "#FFFFFF", "join": true}])", "shapes/0/join: there is no painted shape"},
      {R"([{"shape": "disc", "center": [50, 50], "radius": 9, "color": "#FFFFFF"},
           {"shape": "disc", "center": [50, 50], "radius": 4, "cut": true, "color": "#000000"}])", "shapes/1/color: a cut removes"},
      {R"([])", R"(icon "icons/t", shapes: expected a list of at least one shape)"},
      {R"([7])", "shapes/0: expected a shape"},
      {R"!(!{"icons": {"../escape": {"shapes": []}}})!", R"(icons/"../escape": an icon is named like a sprite)"},
      {R"!(!{"size": 100.5, "icons": {}})!", "size: expected a whole number"},
      {R"!(!{"style": {"outline": {"color": "#FFFFFF", "width": 0}}, "icons": {}})!", "style/outline/width: 0 is out of range"},
      {R"!(!{"icons": []})!", "icons: expected an object of icons by name"},
  };
  for (const Case& c : cases) {
    // No JSON text starts with '!', so the mark cannot be mistaken for content; it is skipped
    // before parsing. The other cases are wrapped as the shapes of a single icon, which is why
    // their paths begin at shapes.
    const std::string text = c.shapes[0] == '!' ? std::string(c.shapes + 1)
                                                : std::string(R"({"icons": {"icons/t": {"shapes": )") + c.shapes + "}}}";
    // ADD_FAILURE does not leave the loop, so one accepted recipe does not hide the results of the
    // cases after it. An exception of a type other than RecipeError is not caught here and ends
    // the test as a failure.
    try {
      icongen::parseRecipes(json::parse(text));
      ADD_FAILURE() << "accepted " << text;
    } catch (const icongen::RecipeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << text << "\n got: " << e.what();
    }
  }
}

TEST(IconRecipes, TheGeneratorStopsOnABadRecipeAndWritesNothing) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velloran-icon-recipes-test";
  // The folder has a fixed name, so what an earlier run left must go first; an old "out" would
  // fail the check at the end.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the generator reads it. A good recipe stands beside the bad one to show that one bad icon
  // holds back the whole set. "#GGGGGG" has the right length but no hexadecimal digits.
  std::ofstream(dir / "recipes.json") << R"({"icons": {
    "icons/good": {"shapes": [{"shape": "disc", "center": [50, 50], "radius": 9, "color": "#FFFFFF"}]},
    "icons/bad": {"shapes": [{"shape": "disc", "center": [50, 50], "radius": 9, "color": "#GGGGGG"}]}}})";
  // The quotes keep paths with spaces whole. Errors are sent to standard output because popen's
  // pipe carries only that.
  const std::string command = std::string("\"") + VELLORAN_ICON_GENERATOR + "\" \"" + (dir / "recipes.json").string() +
                              "\" \"" + (dir / "out").string() + "\" 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  // Fatal, since the reads below need the pipe. The folder then stays behind, and the next run
  // clears it.
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // The output is read to its end first, so the generator is never stopped by a full pipe. pclose
  // then waits for it and returns a wait status rather than the plain exit code, so only zero and
  // non-zero are told apart.
  const int status = pclose(pipe);
  EXPECT_NE(status, 0) << output;
  EXPECT_NE(output.find(R"(recipes.json: icon "icons/bad", shapes/0/color: "#GGGGGG" is not a colour)"), std::string::npos)
      << output;
  EXPECT_FALSE(std::filesystem::exists(dir / "out")) << "a half-made set of icons was written";
  // Reached even when a check above failed, because the EXPECT macros carry on.
  std::filesystem::remove_all(dir);
}

}  // namespace
