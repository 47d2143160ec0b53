#pragma once
// What the interface tests share: the fixture content, input driven as a finger would, and the
// behaviours that widgets call.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/behaviour.h"
#include "tests/support/test_app.h"

namespace eng::testing {

inline const char* uiFixtures() { return VELLORAN_TEST_DIR "/fixtures"; }

// The drawers the interface facility registered, newest last.
std::vector<std::function<void(Canvas&)>>& overlayDrawers();

// Pointer down in one frame and up in the next, as the script's `tap` does.
inline void tap(TestApp& t, glm::vec2 p) {
  input().pointerDown(p);
  t.frames(1);
  input().pointerUp(p);
  t.frames(1);
}

// Down at `from`, moved evenly to `to` over `steps` frames, then up at `to`.
inline void drag(TestApp& t, glm::vec2 from, glm::vec2 to, int steps, bool release = true) {
  input().pointerDown(from);
  t.frames(1);
  for (int i = 1; i <= steps; ++i) {
    input().pointerMove(from + (to - from) * (float(i) / float(steps)));
    t.frames(1);
  }
  if (!release) return;
  input().pointerUp(to);
  t.frames(1);
}

}  // namespace eng::testing

// Behaviours the fixture scenes bind widgets to.
class ClickLog : public eng::Behaviour {
 public:
  void ClickPlayGame(bool value) { calls.push_back(value ? "ClickPlayGame(true)" : "ClickPlayGame(false)"); }
  void ButtonShopClick() { calls.push_back("ButtonShopClick"); }
  void ButtonClick(std::string name) { calls.push_back("ButtonClick(" + name + ")"); }
  void SliderSensitivity(float value) { values.push_back(value); }
  void SetFlag(bool on) { calls.push_back(on ? "SetFlag(true)" : "SetFlag(false)"); }
  std::vector<std::string> calls;
  std::vector<float> values;
};

class TouchLog : public eng::Behaviour {
 public:
  struct Event {
    std::string phase;
    glm::vec2 at;
  };
  void InputButtonDown() { events.push_back({"down", eng::input().pointerPosition()}); }
  void InputButtonStay() { events.push_back({"held", eng::input().pointerPosition()}); }
  void InputButtonUp() { events.push_back({"up", eng::input().pointerPosition()}); }
  std::vector<std::string> phases() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.phase);
    return out;
  }
  std::vector<Event> events;
};
