#pragma once
// Where frames come from and go to: a window, an offscreen target, or nothing at all.
#include <memory>
#include <string>

#include "engine/app/options.h"

namespace eng {

class Input;

class Host {
 public:
  virtual ~Host() = default;
  // Feeds the pointer and keys that arrived since the last frame; false when the user closed the game.
  virtual bool pollEvents(Input& input) = 0;
  // The real duration of the frame about to run, after pacing and clamping.
  virtual float nextFrameSeconds() = 0;
  virtual void present() {}
  virtual bool draws() const { return false; }
  // Called when focus is lost during play, so the game can pause.
  virtual bool focusLostThisFrame() { return false; }
};

// No window, no drawing: frames are exactly 1/60 s.
class HeadlessHost final : public Host {
 public:
  bool pollEvents(Input&) override { return true; }
  float nextFrameSeconds() override { return 1.0f / 60.0f; }
};

}  // namespace eng
