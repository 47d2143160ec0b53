#pragma once
// One clip playing on one object: where it is, how fast it runs, whether it wraps, and which of
// its events come next. Clip players keep one for each of their clips, animators one for each
// state that plays a clip.
//
// Events fire once per pass of the clip, in time order, however long the frame: a step that
// crosses the end of a looping clip fires the rest of this pass and then the next pass's events
// up to the new time. An event at 0 fires as a pass starts, one at the length as it ends.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/clip_binding.h"

namespace eng {

class Behaviour;
class GameObject;

class ClipEventSink {
 public:
  // Called for each event a playback passes. False stops the playback where it is: the event
  // changed what plays, or hid or destroyed what was playing.
  virtual bool clipEvent(const ClipEvent& event) = 0;

 protected:
  ~ClipEventSink() = default;
};

// Sends an event to every behaviour of the animated object that has its method. True while the
// caller may go on: it is alive, shown and enabled, and its `generation` (which it bumps whenever
// what it plays changes) is still `seen`.
bool sendClipEvent(Behaviour& caller, const ClipEvent& event, const unsigned& generation, unsigned seen);

class ClipPlayback {
 public:
  // Binds the clip's tracks to `animated`, logging the ones that do not fit once.
  ClipPlayback(AnimationClip clip, GameObject& animated);

  const AnimationClip& clip() const { return clip_; }
  const std::string& name() const { return clip_->name; }
  float length() const { return clip_->length; }

  float speed() const { return speed_; }
  // A speed below 0 holds the clip where it is, as 0 does.
  void setSpeed(float speed) { speed_ = speed; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float time() const { return time_; }
  // Moves to a time without firing events; the events at and after it fire as the clip passes.
  void setTime(float time);
  // The time as a share of the length, 0 to 1.
  float normalizedTime() const;
  void rewind() { setTime(0.0f); }

  // A clip that plays once and has reached its end.
  bool finished() const { return atEnd_ && !wraps(); }
  // At the end of a pass: a finished clip, or a looping one about to wrap.
  bool atPassEnd() const { return atEnd_; }

  struct Step {
    float unusedSeconds = 0.0f;  // of the seconds given, those left after a stop at the end
    bool passEnded = false;
    bool interrupted = false;  // an event changed this playback or its player; nothing was posed
  };
  // Moves on by `seconds` times the speed, firing the events passed, then poses the targets. A
  // clip that plays once stops at its end; a looping one wraps, or stops at the end of the pass
  // when `stopAtPassEnd` (the caller may leave for another state there).
  Step advance(float seconds, bool stopAtPassEnd, ClipEventSink& sink);
  void sample() const { binding_.sample(time_); }

 private:
  bool wraps() const { return loop_ && clip_->length > 0.0f; }
  // Fires the events before `until` (at or before it when `inclusive`); false when interrupted.
  bool fireEvents(float until, bool inclusive, ClipEventSink& sink);

  AnimationClip clip_;
  ClipBinding binding_;
  float time_ = 0.0f;
  float speed_ = 1.0f;
  bool loop_ = false;
  bool atEnd_ = false;
  std::size_t nextEvent_ = 0;
  // Changes whenever the time is set from outside, so an event that does so stops the step.
  unsigned revision_ = 0;
};

}  // namespace eng
