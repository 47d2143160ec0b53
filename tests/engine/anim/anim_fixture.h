#pragma once
// A test game on the animation fixtures, with lookups the tests share.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/test_app.h"

namespace animtest {

inline const char* kFixtures = VELLORAN_TEST_DIR "/fixtures/anim";

struct AnimGame {
  explicit AnimGame(const std::string& scene) : t(kFixtures, scene) {}
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = t.world().findPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error("no component on " + path);
    return *c;
  }
  void frames(int n) { t.frames(n); }
  // One frame that lasted `seconds`, as after a stall.
  void longFrame(float seconds) { t.app().runFrame(seconds); }
  void setTimeScale(float s) { t.world().clock().setTimeScale(s); }

  eng::testing::TestApp t;
};

}  // namespace animtest
