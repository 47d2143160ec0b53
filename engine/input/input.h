#pragma once
// What the player did this frame: one pointer (a finger or the mouse, screen pixels with the origin
// at the bottom left), the back key, and the keyboard's stand-ins for swipes and the double tap.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace eng {

enum class Key { left, right, up, down, space, back, count };

class Input {
 public:
  // Fed by the host (or a script) before the frame runs; cleared once the frame has used them.
  void clearFrameEvents();
  void pointerDown(glm::vec2 position);
  void pointerMove(glm::vec2 position);
  void pointerUp(glm::vec2 position);
  void keyDown(Key key);
  // Text typed on a keyboard this frame (UTF-8), and presses of its backspace key.
  void typeText(std::string_view utf8) { typed_ += utf8; }
  void eraseKey() { ++erased_; }

  // Read by widgets and behaviours during the frame.
  bool pointerWentDown() const { return wentDown_; }
  bool pointerHeld() const { return held_; }
  bool pointerWentUp() const { return wentUp_; }
  glm::vec2 pointerPosition() const { return position_; }
  bool keyWentDown(Key key) const { return keys_[int(key)]; }
  const std::string& typedText() const { return typed_; }
  int erasedKeys() const { return erased_; }
  // A screen over the game (the host's) that took the key this frame hides it from the game.
  void takeKey(Key key) { keys_[int(key)] = false; }

  // A widget that took the pointer this frame hides it from the full-screen touch surface.
  void claimPointer() { claimed_ = true; }
  bool pointerClaimed() const { return claimed_; }

 private:
  glm::vec2 position_{0.0f};
  bool wentDown_ = false;
  bool held_ = false;
  bool wentUp_ = false;
  bool claimed_ = false;
  bool keys_[int(Key::count)] = {};
  std::string typed_;
  int erased_ = 0;
};

// The input of the running game.
Input& input();

}  // namespace eng
