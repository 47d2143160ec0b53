// A small game for the script tests: wanderers that step at random and a pointer counter, with a
// dump section of its own, run through the real command line and frame loop.
#include "engine/app/app.h"
#include "engine/input/input.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/time/random.h"

namespace {

// Two behaviours and a level counter are put within reach of a script that drives the game through
// `eng::runApp`. The registrations at global scope give the behaviours' fields and one method
// names. The start hook adds a "Game" section whose three callbacks read, set and operate on
// `gLevel`, the state they share.
class Wanderer : public eng::Behaviour {
 public:
  float step = 1.0f;
  float x = 0.0f;
  int fixedSteps = 0;
  // The draw lies between -step and step and is scaled by the frame's time, so with step 1 a frame
  // of 0.02 s moves `x` by at most 0.02.
  void update() override { x += eng::random().range(-step, step) * eng::Time::deltaTime(); }
  void fixedUpdate() override { ++fixedSteps; }
  void SetStep(float newStep) { step = newStep; }
};

class PointerCounter : public eng::Behaviour {
 public:
  int downs = 0;
  int ups = 0;
  int backs = 0;
  float lastX = 0.0f;
  float lastY = 0.0f;
  void update() override {
    const eng::Input& in = eng::input();
    if (in.pointerWentDown()) ++downs;
    if (in.pointerWentUp()) ++ups;
    if (in.keyWentDown(eng::Key::back)) ++backs;
    // The release frame is included so that the last position is where the pointer was let go;
    // after that the values stay put until the next press.
    if (in.pointerHeld() || in.pointerWentUp()) {
      lastX = in.pointerPosition().x;
      lastY = in.pointerPosition().y;
    }
  }
};

int gLevel = 1;

}  // namespace

ENG_REGISTER(Wanderer) {
  c.field("step", &Wanderer::step).field("x", &Wanderer::x).field("fixedSteps", &Wanderer::fixedSteps);
  c.method("SetStep", &Wanderer::SetStep);
}
ENG_REGISTER(PointerCounter) {
  c.field("downs", &PointerCounter::downs)
      .field("ups", &PointerCounter::ups)
      .field("backs", &PointerCounter::backs)
      .field("lastX", &PointerCounter::lastX)
      .field("lastY", &PointerCounter::lastY);
}

int main(int argc, char** argv) {
  eng::GameSetup setup;
  setup.defaultScene = "Loop";
  setup.onStart = [](eng::App& app) {
    app.dump().addSection(
        "Game",
        [] {
          // Without this object walkerX reads 0; when it exists it must carry a Wanderer, because
          // the component is used unchecked.
          eng::GameObject* walker = eng::World::current().findPath("Walkers/A");
          const float x = walker ? walker->getComponent<Wanderer>()->x : 0.0f;
          return eng::Json{{"level", gLevel}, {"status", gLevel > 1 ? "play" : "menu"}, {"walkerX", x}};
        },
        [](std::string_view member, std::string_view value, std::string& error) {
          if (member != "level") {
            error = "Game has no settable field " + std::string(member);
            return false;
          }
          // The view need not end in a null, which `atoi` needs, hence the copy. Text that does
          // not begin with a number gives level 0, which the section shows as "menu".
          gLevel = std::atoi(std::string(value).c_str());
          return true;
        },
        [](std::string_view operation, std::string_view, std::string& error) {
          if (operation != "LevelUp") {
            error = "Game has no operation " + std::string(operation);
            return false;
          }
          ++gLevel;
          return true;
        });
  };
  return eng::runApp(argc, argv, setup, VELLORAN_TEST_FIXTURES "/host");
}
