#pragma once
// The base of every component: game behaviours and the engine's own (colliders, renderers, widgets).
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/value.h"

namespace eng {

class GameObject;
class Transform;
class World;
class Routine;
struct ClassInfo;
struct Collision;
class Collider;

class Behaviour : public Object {
 public:
  ~Behaviour() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const ClassInfo& classInfo() const { return *class_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object shown in the hierarchy.
  bool isActiveAndEnabled() const;

  // Call points. Wake runs once, when the object is first shown; start runs before the first
  // fixed step or update, after the code that created or enabled the behaviour has returned.
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  // State a clone must carry over besides the registered fields (engine components use it).
  virtual void copyExtraFrom(const Behaviour&, const class CloneMap&) {}

  // Named delayed calls, scoped to this behaviour, on the game clock. Several calls of one name may
  // be pending at once; cancelling a name cancels them all.
  void invoke(std::string_view method, float delaySeconds);
  void invokeRepeating(std::string_view method, float firstDelay, float interval);
  void cancelInvoke(std::string_view method);
  void cancelInvoke();

  // Calls a registered method by name; false when this class has no such method.
  bool callMethod(std::string_view method, const Value& argument = {});

  // Runs a routine until its first wait; the engine owns it from then on, and ends it when this
  // behaviour is destroyed or its object is hidden.
  void startRoutine(Routine routine);
  void stopAllRoutines();

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  // Whether onEnable has run without a matching onDisable, so the two always pair.
  bool enabledCalled_ = false;
  int dispatchIndex_[3] = {-1, -1, -1};
};

}  // namespace eng
