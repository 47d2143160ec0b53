#pragma once
// The invisible surface behind every widget that covers the whole screen: a touch that no widget
// takes (see UI dispatch) is reported as pointer down, held (every later frame of the touch, the
// last one included) and up. A shown surface hears every such touch, wherever it sits in the tree.
//
// It reports to behaviours on its own object: by method name (downMethod, heldMethod, upMethod,
// called without an argument; they read the pointer from eng::input()), and to every enabled
// behaviour there that also derives from TouchListener.
#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/class_registry.h"

namespace eng {

class TouchListener {
 public:
  virtual ~TouchListener() = default;
  virtual void touchDown(glm::vec2 /*screen*/) {}
  virtual void touchHeld(glm::vec2 /*screen*/) {}
  virtual void touchUp(glm::vec2 /*screen*/) {}
};

class TouchSurface final : public Behaviour {
 public:
  static void describe(ClassBuilder<TouchSurface>& c);

  enum class Phase { down = 0, held = 1, up = 2 };
  // Tells the behaviours of its object; the pointer dispatch calls it.
  void report(Phase phase, glm::vec2 screen);

  // Shown, enabled surfaces in the order they were shown. Reused from call to call.
  static const std::vector<TouchSurface*>& shownSurfaces();

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  // The behaviours with the phase's method, looked up when a touch begins rather than by name
  // every frame.
  void resolveMethods();

  const std::string& methodOf(int phase) const {
    return phase == 0 ? downMethod_ : phase == 1 ? heldMethod_ : upMethod_;
  }

  std::string downMethod_;
  std::string heldMethod_;
  std::string upMethod_;
  std::vector<std::pair<Ref<Behaviour>, const MethodInfo*>> bound_[3];
};

}  // namespace eng
