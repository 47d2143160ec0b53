/*
 * Keeps the latest pointer position and the frame's key, text and pointer events for widgets to
 * read; clearFrameEvents drops the events but leaves the position and the held state, which
 * outlast a frame.
 */
#include "engine/input/input.h"

namespace eng {

void Input::clearFrameEvents() {
  wentDown_ = false;
  wentUp_ = false;
  claimed_ = false;
  for (bool& k : keys_) k = false;
  typed_.clear();
  erased_ = 0;
}

void Input::pointerDown(glm::vec2 position) {
  position_ = position;
  wentDown_ = true;
  held_ = true;
}

void Input::pointerMove(glm::vec2 position) { position_ = position; }

void Input::pointerUp(glm::vec2 position) {
  position_ = position;
  wentUp_ = true;
  held_ = false;
}

void Input::keyDown(Key key) { keys_[int(key)] = true; }

Input& input() {
  static Input instance;
  return instance;
}

}  // namespace eng
