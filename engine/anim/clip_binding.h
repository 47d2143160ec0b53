#pragma once
// A clip's tracks resolved against one animated object: the child objects and component
// properties they write, found by name once, so that posing the object is plain writes.
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/object.h"

namespace eng {

class AnimatedProperty;
class Behaviour;
class GameObject;

class ClipBinding {
 public:
  ClipBinding() = default;
  // A track whose child or property is missing is left out, with a line in `problems`.
  ClipBinding(const Clip& clip, GameObject& animated, std::vector<std::string>& problems);

  // Writes every track's value at `time`; targets destroyed since binding are passed over.
  void sample(float time) const;

 private:
  struct Target {
    const ClipTrack* track;
    Ref<GameObject> object;
    Ref<Behaviour> component;
    AnimatedProperty* property = nullptr;
    int index = -1;
  };
  static std::string resolveProperty(const ClipTrack& track, GameObject& object, Target& target);
  std::vector<Target> targets_;
};

// Throws FieldError naming the first track of `clip` that does not fit the tree under `animated`.
// Events whose method no behaviour of `animated` has are logged as warnings.
void checkClipTargets(const Clip& clip, GameObject& animated);

}  // namespace eng
