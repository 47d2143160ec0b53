// A modder's content: a template and a scene that places it, through the loader and its checks.
// The input is the template's text; a NUL byte ends it, and what follows is the scene's text
// (without one, the scene places one copy of the template). Every field kind the registry reads
// has a member on the probe class below, so the checks of each are reached.
#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/content.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/test_app.h"

namespace {

enum class Colour { red, green };

class FuzzProbe : public eng::Behaviour {
 public:
  float rate = 0.0f;
  int steps = 0;
  bool on = false;
  std::string title;
  glm::vec2 span{0.0f, 1.0f};
  glm::vec3 place{0.0f};
  glm::vec4 tint{1.0f};
  Colour colour = Colour::red;
  eng::Ref<eng::GameObject> peer;
  eng::Template copy;
  std::vector<int> counts;
  int chance = 0;
};

}  // namespace

template <>
struct eng::EnumNames<Colour> {
  static constexpr std::array<std::string_view, 2> names{"red", "green"};
};

ENG_REGISTER(FuzzProbe) {
  c.field("rate", &FuzzProbe::rate)
      .field("steps", &FuzzProbe::steps).atLeast(0)
      .field("on", &FuzzProbe::on)
      .field("title", &FuzzProbe::title)
      .field("span", &FuzzProbe::span).ascending()
      .field("place", &FuzzProbe::place)
      .field("tint", &FuzzProbe::tint)
      .field("colour", &FuzzProbe::colour)
      .field("peer", &FuzzProbe::peer)
      .field("copy", &FuzzProbe::copy)
      .field("counts", &FuzzProbe::counts)
      .field("chance", &FuzzProbe::chance).within(0, 100);
}

namespace {

void write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path root = eng::testing::freshTempDir("fuzz-content");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\0');
  std::filesystem::remove_all(root / "scenes");
  write(root / "layers.json", R"(["Default", "Hero", "Obstacle"])");
  write(root / "templates/Fuzz.json", input.substr(0, cut));
  write(root / "scenes/Main.json",
        cut == std::string_view::npos ? R"({"objects": [{"template": "Fuzz"}]})" : input.substr(cut + 1));
  try {
    eng::World world;
    eng::Content content(root);
    content.loadTemplates(world);
    content.loadScene(world, "Main");
  } catch (const eng::ContentError&) {
  }
  return 0;
}
