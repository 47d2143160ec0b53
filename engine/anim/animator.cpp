/*
 * Runs each animator as a state machine: advance takes the transitions that are due, then plays
 * the current state's clip, and repeats while a pass ends with time to spare. bind prepares one
 * playback per controller state, and reset, play and advance all go through enter to change state.
 * setTrigger, resetTrigger and play bind first, so they also work before awake.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/clip_binding.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace eng {
namespace {
// One list serves all worlds, which is why animateAll tests the world of each animator.
ActiveList<Animator>& activeAnimators() {
  static ActiveList<Animator> list;
  return list;
}
// stateName returns a reference, so its answer for "no state" must outlive the call.
const std::string kNoState;
}  // namespace

Animator::~Animator() { activeAnimators().remove(activeIndex_); }

void Animator::awake() {
  bind();
  if (!controller.value) log::warning("the animator on \"{}\" has no controller", gameObject().name());
}

void Animator::onEnable() {
  activeAnimators().add(*this, activeIndex_);
  // The restart waits for showing rather than hiding, so triggers set while the object was hidden
  // are cleared too.
  if (resetWhenShown_) {
    resetWhenShown_ = false;
    reset();
  }
}

void Animator::onDisable() {
  activeAnimators().remove(activeIndex_);
  // Hidden with its object (rather than disabled by game code): it starts afresh when shown.
  if (!gameObject().activeInHierarchy()) resetWhenShown_ = true;
}

void Animator::bind() {
  if (bound_) return;
  // Set before the controller is looked at, so binding is tried once; the controller must be in
  // place by then.
  bound_ = true;
  const AnimatorController* c = controller.value.get();
  if (!c) return;
  // A state without a clip still gets a null entry, keeping playbacks_ indexed by state number.
  for (const AnimatorState& s : c->states)
    playbacks_.push_back(s.clip ? std::make_unique<ClipPlayback>(s.clip, gameObject()) : nullptr);
  triggers_.assign(c->triggers.size(), 0);
  reset();
}

void Animator::reset() {
  const AnimatorController* c = controller.value.get();
  if (!c) return;
  std::fill(triggers_.begin(), triggers_.end(), 0);
  enter(c->defaultState);
}

void Animator::enter(int state) {
  state_ = state;
  // Counts entries, not states: entering the current state again also raises it, a change that
  // state_ alone would not show.
  ++generation_;
  if (ClipPlayback* p = playback()) {
    const AnimatorState& s = controller.value->states[std::size_t(state)];
    p->rewind();
    p->setSpeed(s.speed);
    p->setLoop(s.loop);
  }
}

int Animator::triggerIndex(std::string_view trigger) const {
  const AnimatorController* c = controller.value.get();
  const int index = c ? c->findTrigger(trigger) : -1;
  // An unknown name is logged once per animator, so a call repeated every frame does not flood the
  // log.
  if (index < 0 && std::find(unknownNames_.begin(), unknownNames_.end(), trigger) == unknownNames_.end()) {
    unknownNames_.emplace_back(trigger);
    log::error("the animator on \"{}\" ({}) has no trigger \"{}\"", gameObject().name(),
               c ? "controller " + c->name : "no controller", trigger);
  }
  return index;
}

void Animator::setTrigger(std::string_view trigger) {
  bind();
  if (const int i = triggerIndex(trigger); i >= 0) triggers_[std::size_t(i)] = 1;
}

void Animator::resetTrigger(std::string_view trigger) {
  bind();
  if (const int i = triggerIndex(trigger); i >= 0) triggers_[std::size_t(i)] = 0;
}

bool Animator::isTriggerSet(std::string_view trigger) const {
  const AnimatorController* c = controller.value.get();
  const int i = c ? c->findTrigger(trigger) : -1;
  // This query does not bind. Before bind triggers_ is empty, and the size test makes the answer
  // false.
  return i >= 0 && std::size_t(i) < triggers_.size() && triggers_[std::size_t(i)];
}

bool Animator::isInState(std::string_view state) const { return state_ >= 0 && stateName() == state; }

const std::string& Animator::stateName() const {
  return state_ < 0 ? kNoState : controller.value->states[std::size_t(state_)].name;
}

bool Animator::play(std::string_view state) {
  bind();
  const AnimatorController* c = controller.value.get();
  const int index = c ? c->findState(state) : -1;
  if (index < 0) {
    if (std::find(unknownNames_.begin(), unknownNames_.end(), state) == unknownNames_.end()) {
      unknownNames_.emplace_back(state);
      log::error("the animator on \"{}\" ({}) has no state \"{}\"", gameObject().name(),
                 c ? "controller " + c->name : "no controller", state);
    }
    return false;
  }
  enter(index);
  return true;
}

float Animator::stateTime() const { return playback() ? playback()->time() : 0.0f; }

float Animator::normalizedTime() const { return playback() ? playback()->normalizedTime() : 0.0f; }

bool Animator::stateEnded() const {
  const ClipPlayback* p = playback();
  return !p || p->atPassEnd();
}

int Animator::dueTransition() const {
  const auto& transitions = controller.value->transitions;
  const bool ended = stateEnded();
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    // A transition from any state is passed over while its target is the current state. Its
    // trigger then stays set, and can fire once the animator is in another state.
    if (t.from == AnimatorTransition::kAnyState ? t.to == state_ : t.from != state_) continue;
    if (t.atEnd && !ended) continue;
    if (t.trigger >= 0 && !triggers_[std::size_t(t.trigger)]) continue;
    return int(i);
  }
  return -1;
}

bool Animator::clipEvent(const ClipEvent& event) { return sendClipEvent(*this, event, generation_, generation_); }

void Animator::advance(float seconds) {
  // state_ leaves -1 only through enter, which is called only with a controller, so the controller
  // can be dereferenced from here on.
  if (state_ < 0) return;
  const AnimatorController& c = *controller.value;
  float left = seconds;
  int taken = 0;
  while (true) {
    // Tested before time is spent and again after each entry, so several transitions can chain
    // within one step.
    if (const int t = dueTransition(); t >= 0) {
      // The ninth due transition returns before its trigger is cleared, so that trigger is still
      // set next frame.
      if (++taken > kMaxTransitionsPerStep) return;
      const AnimatorTransition& transition = c.transitions[std::size_t(t)];
      if (transition.trigger >= 0) triggers_[std::size_t(transition.trigger)] = 0;
      enter(transition.to);
      continue;
    }
    ClipPlayback* p = playback();
    if (left <= 0.0f || !p || p->finished()) return;
    // leavesAtEnd tells the playback whether a transition may leave this state at the end of a
    // pass.
    const ClipPlayback::Step step = p->advance(left, c.leavesAtEnd[std::size_t(state_)] != 0, *this);
    // The rest of the frame's time is dropped here.
    if (step.interrupted) return;
    // Time left over carries on: if 0.02 of a 0.05 second step is unused when a pass ends, the
    // state entered next has 0.02 seconds to play. If no transition is due, the same clip gets
    // them.
    left = step.unusedSeconds;
    // Without a pass end the step is over, so a trigger set by an event during this stretch is
    // acted on next frame.
    if (!step.passEnded) return;
  }
}

void Animator::animateAll(World& world) {
  const Clock& clock = world.clock();
  activeAnimators().visit([&](Animator& a) {
    if (&a.gameObject().world() != &world) return;
    // A frozen clock freezes the animator whole: no transitions, no events.
    const float seconds = a.unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    if (seconds > 0.0f) a.advance(seconds);
  });
}

void checkAgainstTree(const AnimatorControllerRef& controller, GameObject& animated) {
  if (!controller) return;
  for (std::size_t i = 0; i < controller->states.size(); ++i) {
    const AnimatorState& s = controller->states[i];
    if (!s.clip) continue;
    try {
      checkClipTargets(*s.clip, animated);
    } catch (const FieldError& e) {
      // Rethrown with the state and controller names, so the message tells which of the
      // controller's clips does not fit the tree.
      throw FieldError("state \"" + s.name + "\" of controller \"" + controller->name + "\": " + e.what());
    }
  }
}

ENG_REGISTER(Animator) { c.field("controller", &Animator::controller).field("unscaledTime", &Animator::unscaledTime); }

}  // namespace eng
