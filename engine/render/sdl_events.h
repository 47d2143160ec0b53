#pragma once
// Internal: SDL's events as the game's input. The mouse and the first finger on the screen are the
// one pointer, in screen pixels with the origin at the bottom left; Escape and the Android back key
// are the back key; arrows and space stand in for swipes and the double tap.
#include <SDL.h>
#include <glm/glm.hpp>

namespace eng {
class Input;
}

namespace eng::detail {

struct WindowEvents {
  bool quit = false;
  bool focusLost = false;
  bool resized = false;
};

class SdlEventTranslator {
 public:
  // Mouse positions come in window units, screen pixels may be more (high density displays).
  void setSizes(glm::ivec2 window, glm::ivec2 pixels);
  void handle(const SDL_Event& event, Input& input, WindowEvents& out);

 private:
  glm::vec2 fromWindow(int x, int y) const;
  glm::vec2 fromFinger(float x, float y) const;
  void loseFocus(Input& input, WindowEvents& out);

  glm::ivec2 window_{1};
  glm::ivec2 pixels_{1};
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace eng::detail
