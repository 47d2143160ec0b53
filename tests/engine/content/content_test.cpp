// Loading scenes and templates from JSON, and the messages that broken content gets.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/content.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "tests/support/test_app.h"

namespace {

// EnumNames below pairs these values with the strings used in JSON, so both lists must keep the
// same order.
enum class Mood { calm, angry };

// A behaviour with one field for most kinds of value the tests load from JSON: numbers, text,
// vectors, a colour, an enumeration, references, a template and a list. The defaults matter too,
// since a field left out of the JSON should keep its value here.
class Prop : public eng::Behaviour {
 public:
  float speed = 1.0f;
  int count = 0;
  bool flag = false;
  std::string label;
  glm::vec3 offset{0.0f};
  glm::vec4 colour{1.0f};
  Mood mood = Mood::calm;
  eng::Ref<eng::GameObject> target;
  eng::Ref<Prop> other;
  eng::Template spawn;
  std::vector<float> weights;
  int percent = 50;
  glm::vec2 delay{1.0f, 2.0f};
  // Counts awake calls. It is not registered below, so content cannot set it and a value of 1 can
  // only come from one real wake.
  int woken = 0;
  void awake() override { ++woken; }
};

}  // namespace

// The specialization sits outside the unnamed namespace because it must be declared in a namespace
// that encloses eng. It comes before ENG_REGISTER, which needs the names for the mood field.
template <>
struct eng::EnumNames<Mood> {
  // Indexed by the enumeration's value: calm is 0 and angry is 1.
  static constexpr std::array<std::string_view, 2> names{"calm", "angry"};
};

ENG_REGISTER(Prop) {
  // The order of registration shows in messages: the "unknown field" case below expects the list
  // of fields to start with "speed, count". The limits on the last two fields are also tested
  // there: percent refuses 101, and delay refuses both [-1, 2] and [3, 1.5].
  c.field("speed", &Prop::speed)
      .field("count", &Prop::count)
      .field("flag", &Prop::flag)
      .field("label", &Prop::label)
      .field("offset", &Prop::offset)
      .field("colour", &Prop::colour)
      .field("mood", &Prop::mood)
      .field("target", &Prop::target)
      .field("other", &Prop::other)
      .field("spawn", &Prop::spawn)
      .field("weights", &Prop::weights)
      .field("percent", &Prop::percent).within(0, 100)
      .field("delay", &Prop::delay).atLeast(0).ascending();
}

namespace {

namespace fs = std::filesystem;

// Writes one content file, replacing what was there, so a test can start from the good folder and
// spoil a single file.
void write(const fs::path& file, const std::string& text) {
  // An ofstream does not make folders, so the parents have to exist first. One broken case also
  // relies on this to create a folder called Box.json.
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A small content folder: a coin template, a chunk template holding a coin copy, and a scene.
fs::path goodContent() {
  const fs::path dir = eng::testing::freshTempDir("content");
  write(dir / "layers.json", R"(["Default", "Hero", "Obstacle"])");
  // The file lies in a subfolder, yet the other files refer to it simply as "Coin": templates are
  // found by name, not by path.
  write(dir / "templates/items/Coin.json", R"({
    "name": "Coin", "layer": "Obstacle", "scale": [0.5, 0.5, 0.5],
    "components": [{"class": "Prop", "label": "coin", "mood": "angry", "colour": "#FFCC00"}],
    "children": [{"name": "Mesh"}]})");
  // Paths inside a template start below its own root, so "Slots/A" works wherever the chunk is
  // placed. The nested coin lists a Prop again with only a count, which changes that one field on
  // the Prop it gets from the Coin template.
  write(dir / "templates/Chunk.json", R"({
    "name": "Chunk",
    "components": [{"class": "Prop", "target": "Slots/A", "other": "Slots/A/Coin", "spawn": "Coin",
                    "weights": [0.25, 0.75]}],
    "children": [{"name": "Slots", "children": [
      {"name": "A", "position": [5, 0, 10], "children": [
        {"template": "Coin", "components": [{"class": "Prop", "count": 3}]}]}]}]})");
  // The camera refers to "Track/Chunk" before Track appears in the file, so references can only be
  // resolved once the scene's objects exist.
  write(dir / "scenes/Main.json", R"({"objects": [
    {"name": "Camera", "components": [{"class": "Prop", "target": "Track/Chunk", "speed": 2.5, "flag": true,
                                        "offset": [1, 2, 3]}]},
    {"name": "Track", "children": [{"template": "Chunk"}]},
    {"name": "Hidden", "active": false, "components": [{"class": "Prop"}]}]})");
  write(dir / "scenes/Second.json", R"({"objects": [{"name": "Menu", "components": [{"class": "Prop"}]}]})");
  return dir;
}

// Covers the good path from files to live objects: scene fields, references, template copies with
// overrides, waking, and a copy made at run time.
TEST(Content, LoadsTemplatesAndAScene) {
  eng::testing::TestApp t(goodContent(), "Main");
  eng::World& w = t.world();
  auto* camera = w.find("Camera")->getComponent<Prop>();
  EXPECT_FLOAT_EQ(camera->speed, 2.5f);
  EXPECT_TRUE(camera->flag);
  EXPECT_EQ(camera->offset, glm::vec3(1, 2, 3));
  EXPECT_EQ(camera->target.get(), w.findPath("Track/Chunk"));
  // An active scene object wakes exactly once during the load.
  EXPECT_EQ(camera->woken, 1);

  eng::GameObject* chunk = w.findPath("Track/Chunk");
  auto* chunkProp = chunk->getComponent<Prop>();
  // References authored inside a template point into the copy placed in the scene.
  EXPECT_EQ(chunkProp->target.get(), w.findPath("Track/Chunk/Slots/A"));
  // The JSON path names an object, but the field is a reference to a Prop, so loading has to pick
  // that component from the object.
  EXPECT_EQ(chunkProp->other.get(), w.findPath("Track/Chunk/Slots/A/Coin")->getComponent<Prop>());
  EXPECT_EQ(chunkProp->weights, (std::vector<float>{0.25f, 0.75f}));
  ASSERT_TRUE(chunkProp->spawn);
  EXPECT_EQ(chunkProp->spawn.name, "Coin");

  auto* coin = w.findPath("Track/Chunk/Slots/A/Coin")->getComponent<Prop>();
  EXPECT_EQ(coin->count, 3);       // overridden by the chunk
  EXPECT_EQ(coin->label, "coin");  // from the coin template
  EXPECT_EQ(coin->mood, Mood::angry);
  // The template's colour is #FFCC00; its green byte CC is 204, and 204 / 255 = 0.8.
  EXPECT_NEAR(coin->colour.g, 0.8f, 1e-3f);
  EXPECT_EQ(coin->gameObject().layer(), eng::layers::byName("Obstacle"));

  // Templates never wake; hidden scene objects wait until shown.
  EXPECT_EQ(chunkProp->spawn.root->getComponent<Prop>()->woken, 0);
  EXPECT_EQ(w.findPath("Hidden")->getComponent<Prop>()->woken, 0);

  // A copy made at run time gets "(Clone)" added to its name and wakes at once, although the
  // template it came from has never woken.
  eng::GameObject* spawned = w.instantiate(chunkProp->spawn, {0, 0, 40});
  EXPECT_EQ(spawned->name(), "Coin(Clone)");
  EXPECT_EQ(spawned->getComponent<Prop>()->woken, 1);
}

// One way to break the good folder: the file to write, its new text, and a piece of the message
// that must come back.
struct Broken {
  const char* what;
  const char* file;
  const char* text;
  const char* messagePart;
};

class BrokenContent : public ::testing::TestWithParam<Broken> {};

// Runs without the app, on a bare World and Content, so that the error reaches the test directly.
TEST_P(BrokenContent, StopsWithFileJsonPathAndWhatWasExpected) {
  const Broken& b = GetParam();
  const fs::path dir = goodContent();
  // This replaces a good file or adds one. The duplicate name case, for example, adds
  // templates/more/Coin.json beside the good items/Coin.json.
  write(dir / b.file, b.text);
  eng::World world;
  eng::Content content(dir);
  // Both loads are inside the try because broken templates are reported by the first and broken
  // scenes by the second. An exception of another type is not caught here and fails the test.
  try {
    content.loadTemplates(world);
    content.loadScene(world, "Main");
    FAIL() << "loaded broken content: " << b.what;
  } catch (const eng::ContentError& e) {
    // Only a part is compared, so a row may leave out the file name at the start or the rest of a
    // long list at the end.
    EXPECT_NE(std::string(e.what()).find(b.messagePart), std::string::npos) << e.what();
  }
}

// Messages read as file, JSON path, then what was expected. The number rows test separate limits:
// 1e400 does not fit a double, 1e39 fits a double but not a float (about 3.4e38), and 2e5 fits a
// float but lies outside the range allowed for positions.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContent,
    ::testing::Values(
        Broken{"unknown class", "scenes/Main.json", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
               "scenes/Main.json: /objects/0/components/0/class: no class named \"Nope\""},
        Broken{"unknown field", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "sped": 1}]}]})",
               "/objects/0/components/0/sped: Prop has no field \"sped\"; its fields are speed, count"},
        Broken{"wrong type", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "count": 1.5}]}]})",
               "/objects/0/components/0/count: expected a whole number"},
        Broken{"wrong enumeration", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "mood": "sad"}]}]})",
               "/objects/0/components/0/mood: expected one of \"calm\" \"angry\""},
        Broken{"broken reference", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "target": "A/Missing"}]}]})",
               "/objects/0/components/0/target: no object at the path \"A/Missing\""},
        Broken{"component reference to the wrong class", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "other": "B"}]}, {"name": "B"}]})",
               "/objects/0/components/0/other: the object at \"B\" has no component"},
        Broken{"missing template", "templates/Chunk.json", R"({"name": "Chunk", "children": [{"template": "Coinn"}]})",
               "templates/Chunk.json: /children/0/template: no template named \"Coinn\""},
        Broken{"bad colour", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "colour": "#GGGGGG"}]}]})",
               "/objects/0/components/0/colour: expected a list of 4 numbers or a colour"},
        Broken{"bad list item", "templates/Chunk.json",
               R"({"name": "Chunk", "components": [{"class": "Prop", "weights": [1, "x"]}]})",
               "/components/0/weights: item 1: expected a number"},
        Broken{"unknown object key", "scenes/Main.json", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
               "/objects/0/postion: unknown key"},
        Broken{"unknown layer", "scenes/Main.json", R"({"objects": [{"name": "A", "layer": "Heroes"}]})",
               "/objects/0/layer: no layer named \"Heroes\""},
        Broken{"not JSON", "scenes/Main.json", R"({"objects": [ {"name": "A"} )",
               "scenes/Main.json: /objects/1: is not valid JSON"},
        Broken{"template contains itself", "templates/Chunk.json", R"({"name": "Chunk", "children": [{"template": "Chunk"}]})",
               "contains a copy of itself"},
        Broken{"duplicate template name", "templates/more/Coin.json", R"({"name": "Coin"})",
               "the template name \"Coin\" is already used by"},
        Broken{"number too large for a double", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "speed": 1e400}]}]})",
               "scenes/Main.json: /objects/0/components/0/speed: the number 1e400 is too large to be read"},
        Broken{"number too large inside a list", "templates/Chunk.json",
               R"({"name": "Chunk", "components": [{"class": "Prop", "weights": [1, -1e999]}]})",
               "templates/Chunk.json: /components/0/weights/1: the number -1e999 is too large to be read"},
        Broken{"number beyond a float", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "speed": 1e39}]}]})",
               "/objects/0/components/0/speed: the number 1e+39 is beyond what a float holds"},
        Broken{"whole number beyond an int", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "count": 99999999999}]}]})",
               "/objects/0/components/0/count: expected a whole number from -2147483648 to 2147483647"},
        Broken{"position outside the world", "scenes/Main.json",
               R"({"objects": [{"name": "A", "position": [0, 0, 2e5]}]})",
               "/objects/0/position: item 2: expected a number from -100000 to 100000, not 200000.0"},
        Broken{"scale outside the world", "templates/Chunk.json", R"({"name": "Chunk", "scale": [1, -3e5, 1]})",
               "templates/Chunk.json: /scale: item 1: expected a number from -100000 to 100000"},
        Broken{"chance above its limit", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "percent": 101}]}]})",
               "/objects/0/components/0/percent: expected a number from 0 to 100, not 101"},
        Broken{"negative where a count is", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "delay": [-1, 2]}]}]})",
               "/objects/0/components/0/delay: item 0: expected a number of at least 0, not -1"},
        Broken{"range that runs backwards", "scenes/Main.json",
               R"({"objects": [{"name": "A", "components": [{"class": "Prop", "delay": [3, 1.5]}]}]})",
               "/objects/0/components/0/delay: the range [3,1.5] runs backwards"},
        Broken{"folder named like a template", "templates/items/Box.json/notes.txt", "a folder, not a template",
               "templates/items/Box.json: /: is a folder, not a JSON file"},
        Broken{"missing descendant", "templates/Chunk.json",
               R"({"name": "Chunk", "children": [{"template": "Coin", "descendants": {"Mesh/Inner": {"active": false}}}]})",
               "/children/0/descendants/Mesh/Inner: the template has no descendant \"Mesh/Inner\""},
        Broken{"descendants outside a copy", "templates/Chunk.json",
               R"({"name": "Chunk", "descendants": {"A": {}}})", "/descendants: only a copy of a template"}),
    [](const ::testing::TestParamInfo<Broken>& info) {
      // Test names may hold only letters, digits and underscores and must be unique, so "unknown
      // class" becomes "unknown_class". Two rows must not differ in punctuation alone.
      std::string n = info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// `levels` objects, each the only child of the one before; the last one is `last`.
std::string chain(int levels, const std::string& last) {
  std::string open, close;
  // Starts at 1 because `last` is itself a level: chain(3, X) gives L1 holding L2 holding X, and
  // chain(1, X) is just X.
  for (int i = 1; i < levels; ++i) {
    open += R"({"name": "L)" + std::to_string(i) + R"(", "children": [)";
    close += "]}";
  }
  return open + last + close;
}

// Loads the folder and returns the error message, or "loaded" when nothing was thrown. Templates
// go first because the scene may copy them.
std::string loadError(const fs::path& dir) {
  eng::World world;
  eng::Content content(dir);
  try {
    content.loadTemplates(world);
    content.loadScene(world, "Main");
  } catch (const eng::ContentError& e) {
    return e.what();
  }
  return "loaded";
}

TEST(Content, ObjectsNestedPastTheLimitAreRefusedAlsoThroughCopiesOfTemplates) {
  const fs::path deepest = goodContent();
  // Exactly at the limit: 255 wrappers and the bottom object make 256 levels, which must still
  // load.
  write(deepest / "templates/Deep.json", chain(256, R"({"name": "Bottom"})"));
  EXPECT_EQ(loadError(deepest), "loaded");

  const fs::path deep = goodContent();
  write(deep / "templates/Deep.json", chain(300, R"({"name": "Bottom"})"));
  const std::string tooDeep = loadError(deep);
  // A position of 0 means the message starts with this text, so the error names the template file
  // and a place down the chain.
  EXPECT_EQ(tooDeep.find("templates/Deep.json: /children/0/children/0/"), 0u) << tooDeep;
  EXPECT_NE(tooDeep.find("objects nest deeper than 256 levels"), std::string::npos) << tooDeep;

  const fs::path copied = goodContent();
  write(copied / "templates/Tall.json", chain(200, R"({"name": "Bottom"})"));
  // Neither file is too deep alone. The scene has 99 wrappers and then a copy 200 levels tall,
  // which makes 299. The error has to point at the scene's "template" key, where the two depths
  // meet.
  write(copied / "scenes/Main.json", R"({"objects": [)" + chain(100, R"({"template": "Tall"})") + "]}");
  const std::string tooTall = loadError(copied);
  EXPECT_EQ(tooTall.find("scenes/Main.json: /objects/0/children/0/"), 0u) << tooTall;
  EXPECT_NE(tooTall.find("/template: a copy of \"Tall\" (200 levels) here nests objects deeper than 256 levels"),
            std::string::npos)
      << tooTall;
}

TEST(Content, ACopyChangesObjectsInsideItWithoutTouchingTheTemplate) {
  const fs::path dir = goodContent();
  // GoldCoin is itself a copy of Coin. The keys under "descendants" are paths below the copied
  // root; here Mesh is switched off and gains a component and a child that Coin's own Mesh lacks.
  write(dir / "templates/GoldCoin.json", R"({"template": "Coin", "name": "GoldCoin",
    "descendants": {"Mesh": {"active": false, "components": [{"class": "Prop", "label": "gold"}],
                             "children": [{"name": "Shine"}]}}})");
  eng::testing::TestApp t(dir, "Main");
  eng::World& w = t.world();
  eng::GameObject* gold = w.instantiate(w.findTemplate("GoldCoin"), {0, 0, 0});
  eng::GameObject* mesh = gold->findChild("Mesh");
  ASSERT_TRUE(mesh);
  EXPECT_FALSE(mesh->activeSelf());
  EXPECT_EQ(mesh->getComponent<Prop>()->label, "gold");
  EXPECT_TRUE(mesh->findChild("Shine"));
  EXPECT_EQ(gold->getComponent<Prop>()->label, "coin") << "the copy keeps the template's own fields";
  // Coin's Mesh was written without components, so finding a Prop on it would mean the changes
  // leaked from the copy into the shared template.
  EXPECT_FALSE(w.findTemplate("Coin").root->findChild("Mesh")->getComponent<Prop>()) << "the template is untouched";
}

TEST(Content, LoadingASceneReplacesTheCurrentOneButKeepsWhatSurvivesLoads) {
  eng::testing::TestApp t(goodContent(), "Main");
  eng::World& w = t.world();
  // Refs are used because they turn false once their object is destroyed; plain pointers could not
  // be tested after the load.
  eng::Ref<eng::GameObject> camera(w.find("Camera"));
  eng::Ref<eng::GameObject> track(w.find("Track"));
  // Has to be called before the frame that performs the load, or the camera would go the way of
  // Track.
  w.keepThroughSceneLoads(camera.get());
  eng::loadScene("Second");
  EXPECT_TRUE(track);  // the load happens at the end of the frame
  t.frames(1);
  EXPECT_TRUE(camera);
  EXPECT_FALSE(track);
  // An assertion that ends the test, since the next line uses the object.
  ASSERT_NE(w.find("Menu"), nullptr);
  EXPECT_EQ(w.find("Menu")->getComponent<Prop>()->woken, 1);
  // Still 1: the camera was carried over as it was, neither built again nor woken a second time.
  EXPECT_EQ(camera->getComponent<Prop>()->woken, 1);
}

// Asking for a scene that has no file is a content error, not an empty world.
TEST(Content, AMissingSceneIsNamed) {
  eng::World world;
  eng::Content content(goodContent());
  content.loadTemplates(world);
  EXPECT_THROW(content.loadScene(world, "Nowhere"), eng::ContentError);
}

}  // namespace
