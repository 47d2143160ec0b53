#pragma once
// An animator controller: the states of an animator, the clip each plays, and the transitions
// between them. It is the content file animators/NAME.json, or is written inline in the
// Animator's "controller" field.
//
// {
//   "defaultState": "Hidden",          optional; the first state by default
//   "states": [
//     {"name": "Hidden"},                                   plays nothing
//     {"name": "Opening", "clip": "DialogOpen"},            a clip by name (clips/DialogOpen.json)
//     {"name": "Shown", "clip": {"loop": true, ...}},      or inline (named "CONTROLLER/STATE")
//     {"name": "Closing", "clip": "DialogClose", "speed": 1.5, "loop": false}
//   ],
//   "transitions": [
//     {"from": "Hidden", "to": "Opening", "trigger": "TriOpen"},
//     {"from": "Opening", "to": "Shown", "atEnd": true},
//     {"from": "*", "to": "Closing", "trigger": "TriClose"}
//   ]
// }
//
// A state's "speed" (default 1) multiplies its clip's; "loop" overrides the clip's own wrap.
// A transition leaves "from" (a state, or "*" for any state other than "to") when its trigger is
// set, at the end of the state's clip ("atEnd"; a state without a clip ends at once, a looping
// clip at the end of each pass), or, with both, when the trigger is set at the end. Of the
// transitions that could be taken, the first in the list is. A trigger stays set until a
// transition takes it or game code resets it; the triggers are those the transitions name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/asset_ref.h"
#include "engine/anim/clip.h"

namespace eng {

struct AnimatorState {
  std::string name;
  AnimationClip clip;  // may be empty
  float speed = 1.0f;
  bool loop = false;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  int trigger = -1;  // into the controller's triggers; -1 for none
  bool atEnd = false;
};

struct AnimatorController {
  static constexpr const char* kFolder = "animators";
  static constexpr const char* kKind = "animator controller";

  std::string name;
  std::vector<AnimatorState> states;
  int defaultState = 0;
  std::vector<AnimatorTransition> transitions;
  std::vector<std::string> triggers;
  // Per state: whether a transition may leave it at the end of its clip.
  std::vector<char> leavesAtEnd;

  int findState(std::string_view name) const;
  int findTrigger(std::string_view name) const;

  // Throws AssetError at the path of the problem.
  static std::shared_ptr<const AnimatorController> parse(const Json& body, const AssetSource& source,
                                                         const std::string& path);
};

using AnimatorControllerRef = AssetRef<AnimatorController>;

}  // namespace eng
