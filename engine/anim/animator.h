#pragma once
// The animator: a state machine from an animator controller (animator_controller.h), each state
// playing a clip or nothing, moved on by triggers and by clips ending.
//
//   animator->setTrigger("TriOpen");        latched until a transition takes it
//   animator->resetTrigger("TriClose");
//   if (animator->isInState("CameraMenuRun")) ...
//   animator->play("TextEffectBonusRoadRun");   enters a state directly, from its start
//
// In content: {"class": "Animator", "controller": "Dialog", "unscaledTime": false}. An animator
// runs on game time, frozen while the time scale is 0, unless it runs on unscaled time (the pause
// dialog and its countdown animate while the game clock is frozen). Transitions and events are
// checked as it moves on, in the animation step after the late update, so a trigger set during a
// frame moves the animator in that frame.
// Game code may disable an animator (setEnabled) and enable it again: it goes on from where it
// was, keeping its triggers. When its object is hidden and shown again it starts afresh, in the
// default state with no trigger set.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/active_list.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_playback.h"
#include "engine/anim/owner_checked_field.h"
#include "engine/scene/behaviour.h"

namespace eng {

class World;

class Animator : public Behaviour, private ClipEventSink {
 public:
  ~Animator() override;

  OwnerCheckedField<AnimatorControllerRef> controller{{}, this};
  bool unscaledTime = false;

  void setTrigger(std::string_view trigger);
  void resetTrigger(std::string_view trigger);
  bool isTriggerSet(std::string_view trigger) const;
  bool isInState(std::string_view state) const;
  // The current state's name; empty without a controller.
  const std::string& stateName() const;
  // Enters a state from its start, even the state it is in. False, with a log line, when there is none.
  bool play(std::string_view state);
  // The current state's clip time and its share of the clip's length (0 for a state without a clip).
  float stateTime() const;
  float normalizedTime() const;

  // The animation step of the frame: every shown, enabled animator of `world` moves on.
  static void animateAll(World& world);

 private:
  // At most this many transitions in one step; the rest wait for the next frame, so states
  // without clips that lead to each other at their ends cannot hold the frame.
  static constexpr int kMaxTransitionsPerStep = 8;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  bool clipEvent(const ClipEvent& event) override;

  void bind();
  void reset();
  void enter(int state);
  bool stateEnded() const;
  int dueTransition() const;
  void advance(float seconds);
  ClipPlayback* playback() const { return state_ < 0 ? nullptr : playbacks_[std::size_t(state_)].get(); }
  int triggerIndex(std::string_view trigger) const;

  // One per state of the controller; null for a state without a clip.
  std::vector<std::unique_ptr<ClipPlayback>> playbacks_;
  std::vector<char> triggers_;
  mutable std::vector<std::string> unknownNames_;
  int state_ = -1;
  bool bound_ = false;
  bool resetWhenShown_ = false;
  unsigned generation_ = 0;
  int activeIndex_ = -1;
};

void checkAgainstTree(const AnimatorControllerRef& controller, GameObject& animated);

}  // namespace eng
