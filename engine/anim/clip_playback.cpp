/*
 * Moves a clip's time forward, fires the events it passes and poses the targets. advance works
 * pass by pass: it fires events up to the new time or the end, wraps if it may, and samples once
 * when done. An event can change the playback under it, so fireEvents stops when the sink refuses
 * or revision_ has moved, and advance then returns without posing.
 */
#include "engine/anim/clip_playback.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"

namespace eng {

// `generation` is a reference and `seen` a copy, so a change made by the called method shows in
// the comparison.
bool sendClipEvent(Behaviour& caller, const ClipEvent& event, const unsigned& generation, unsigned seen) {
  // Events are rare next to frames, so the method is looked up by name as it fires; that also
  // reaches behaviours added to the object after the clip was bound.
  caller.gameObject().sendMessage(event.method, event.argument);
  return caller.alive() && caller.isActiveAndEnabled() && generation == seen;
}

ClipPlayback::ClipPlayback(AnimationClip clip, GameObject& animated) : clip_(std::move(clip)), loop_(clip_->loop) {
  std::vector<std::string> problems;
  binding_ = ClipBinding(*clip_, animated, problems);
  for (const auto& p : problems) log::error("{}", p);
}

void ClipPlayback::setTime(float time) {
  time_ = std::clamp(time, 0.0f, length());
  atEnd_ = false;
  const auto& events = clip_->events;
  // Picks the first event not before the new time, so one exactly at it still fires.
  nextEvent_ = std::size_t(std::lower_bound(events.begin(), events.end(), time_,
                                            [](const ClipEvent& e, float t) { return e.time < t; }) -
                           events.begin());
  ++revision_;
}

float ClipPlayback::normalizedTime() const {
  if (length() <= 0.0f) return atEnd_ ? 1.0f : 0.0f;
  return time_ / length();
}

bool ClipPlayback::fireEvents(float until, bool inclusive, ClipEventSink& sink) {
  const auto& events = clip_->events;
  const unsigned revision = revision_;
  while (nextEvent_ < events.size()) {
    const ClipEvent& e = events[nextEvent_];
    if (inclusive ? e.time > until : e.time >= until) break;
    // Step past the event before calling out, so it cannot fire twice if the sink stops the
    // playback here.
    ++nextEvent_;
    time_ = e.time;
    if (!sink.clipEvent(e) || revision_ != revision) return false;
  }
  return true;
}

ClipPlayback::Step ClipPlayback::advance(float seconds, bool stopAtPassEnd, ClipEventSink& sink) {
  Step step;
  if (seconds <= 0.0f || speed_ <= 0.0f) return step;
  const float length = clip_->length;
  float left = seconds * speed_;  // in clip time
  while (true) {
    if (atEnd_) {
      if (!wraps()) {
        step.passEnded = true;
        step.unusedSeconds = left / speed_;
        return step;
      }
      // Bumps revision_ too, but before fireEvents takes its copy, so a wrap is no interruption.
      setTime(0.0f);
    }
    const float target = time_ + left;
    if (target < length) {
      if (!fireEvents(target, false, sink)) {
        step.interrupted = true;
        return step;
      }
      time_ = target;
      break;
    }
    if (!fireEvents(length, true, sink)) {
      step.interrupted = true;
      return step;
    }
    // At time 0.8 of length 1, 0.3 seconds at speed 2 leave 0.4: a loop goes on to 0.4, a single
    // play reports 0.2 seconds unused.
    left = target - length;
    time_ = length;
    atEnd_ = true;
    if (!wraps() || stopAtPassEnd) {
      step.passEnded = true;
      step.unusedSeconds = left / speed_;
      break;
    }
    if (left <= 0.0f) break;
  }
  sample();
  return step;
}

}  // namespace eng
