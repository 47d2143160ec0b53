#pragma once
// An engine facility that takes part in the frame: widgets, physics, animation, drawing, sound.
// Each is called at its place in the frame order; all are optional.

namespace eng {

class System {
 public:
  virtual ~System() = default;
  // After the frame's input arrived: widgets take the pointer and fire their clicks.
  virtual void dispatchInput() {}
  // After each fixed step of the behaviours: the physics step and its contact calls.
  virtual void fixedStep() {}
  // After the late update: clips, animators, their events and particles.
  virtual void animate() {}
  virtual void draw() {}
  // After the frame: resetting what lasts one frame.
  virtual void endFrame() {}
};

}  // namespace eng
