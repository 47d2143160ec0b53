#pragma once
// The world: every object of the loaded scene, the objects that survive scene loads, the template
// store, the clock, delayed calls, routines and the random source, and the call points of a frame.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/active_list.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/random.h"
#include "engine/time/routine.h"

namespace eng {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world game code talks to; the most recently made world unless another is set.
  static World& current();
  static bool hasCurrent();
  void makeCurrent();

  // --- objects
  // A new, shown object at the root (or under a parent, keeping its local placement at the origin).
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  // Copies an object tree, naming the copy "<name>(Clone)". References inside the copied tree
  // point into the copy; references outside stay. The copy is placed at `position` with `rotation`:
  // world values at the root; under a parent they become the local values.
  GameObject* instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          GameObject* parent = nullptr);
  GameObject* instantiate(const Template& original, const glm::vec3& position,
                          const glm::quat& rotation = glm::quat(1, 0, 0, 0), GameObject* parent = nullptr);
  // Copies under a parent keeping the original's local placement.
  GameObject* instantiateLocal(const GameObject& original, GameObject* parent);
  // Gone at once for finding, iteration and handles; memory is released at the end of the frame.
  // With a delay, the destroy happens after that much game time.
  void destroy(GameObject* object, float delaySeconds = 0.0f);
  void destroy(Behaviour* component, float delaySeconds = 0.0f);
  void destroyChildren(GameObject* object);
  // Keeps a root object (and its tree) through scene loads.
  void keepThroughSceneLoads(GameObject* object);

  // The first shown object of that name, depth first through the roots; a name with '/' is a path.
  GameObject* find(std::string_view nameOrPath) const;
  // An object by its path from the roots ("A/B/C"), shown or not.
  GameObject* findPath(std::string_view path) const;
  int rootCount() const { return int(roots_.size()); }
  GameObject* root(int index) const { return roots_[std::size_t(index)].get(); }

  // --- templates
  // Takes a loaded tree into the template store; it never wakes or runs.
  GameObject* addTemplate(std::unique_ptr<GameObject> root, const std::string& name);
  Template findTemplate(std::string_view name) const;
  // A tree that is being built: not in the scene and not awake until `adopt` places it.
  std::unique_ptr<GameObject> newDetached(std::string name);
  GameObject* adopt(std::unique_ptr<GameObject> tree, GameObject* parent = nullptr);
  // Places several trees at the root at once; their wakes run together, in class order.
  void adoptRoots(std::vector<std::unique_ptr<GameObject>> trees);
  // A copy of a tree with its references remapped, not yet in the scene and not awake.
  std::unique_ptr<GameObject> copyDetached(const GameObject& original);
  // Destroys every root except those kept through scene loads (the step before loading a scene).
  void clearScene();

  // --- time
  Clock& clock() { return clock_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  Routines& routines() { return routines_; }
  Random& random() { return random_; }

  // --- the call points of a frame, run by the frame loop
  void runPendingStarts();
  void runFixedUpdate();
  void runUpdate();
  void runLateUpdate();
  void runDelayedCalls();
  void runEndOfFrame();
  // Releases the memory of what was destroyed this frame.
  void flushDestroyed();

  // --- used by objects and behaviours
  void activationChanged(GameObject& object, bool nowActive);
  void behaviourEnabledChanged(Behaviour& behaviour);
  void behaviourAdded(Behaviour& behaviour);

 private:
  friend class GameObject;
  enum CallPoint { kUpdate = 0, kFixed = 1, kLate = 2 };

  void awakeAndEnable(std::vector<Behaviour*>& behaviours);
  void collectActivated(GameObject& object, std::vector<Behaviour*>& out);
  void enable(Behaviour& b);
  void disable(Behaviour& b);
  void addToDispatch(Behaviour& b);
  void removeFromDispatch(Behaviour& b);
  void queueStart(Behaviour& b);
  void destroyNow(GameObject* object);
  void destroyNow(Behaviour* component);
  void markTreeDestroyed(GameObject& object);
  void dispatch(CallPoint point, void (Behaviour::*fn)());
  std::unique_ptr<GameObject> cloneTree(const GameObject& original, CloneMap& map,
                                        std::vector<std::pair<Behaviour*, const Behaviour*>>& copies);
  std::unique_ptr<GameObject> takeOut(GameObject* object);
  GameObject* place(std::unique_ptr<GameObject> tree, GameObject* parent);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::vector<std::string> templateNames_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Behaviour>> componentGraveyard_;
  std::vector<Ref<Behaviour>> pendingStarts_;
  struct TimedDestroy {
    double due;
    Ref<GameObject> object;
    Ref<Behaviour> component;
  };
  std::vector<TimedDestroy> timedDestroys_;
  ActiveList<Behaviour> lists_[3];
  Clock clock_;
  DelayedCalls delayedCalls_;
  Routines routines_;
  Random random_;
};

}  // namespace eng
