#include "engine/render/sdl_events.h"

#include "engine/input/input.h"

namespace eng::detail {
namespace {

bool keyOf(SDL_Scancode code, Key& key) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      key = Key::back;
      return true;
    case SDL_SCANCODE_LEFT:
      key = Key::left;
      return true;
    case SDL_SCANCODE_RIGHT:
      key = Key::right;
      return true;
    case SDL_SCANCODE_UP:
      key = Key::up;
      return true;
    case SDL_SCANCODE_DOWN:
      key = Key::down;
      return true;
    case SDL_SCANCODE_SPACE:
      key = Key::space;
      return true;
    default:
      return false;
  }
}

}  // namespace

void SdlEventTranslator::setSizes(glm::ivec2 window, glm::ivec2 pixels) {
  window_ = glm::max(window, glm::ivec2(1));
  pixels_ = glm::max(pixels, glm::ivec2(1));
}

glm::vec2 SdlEventTranslator::fromWindow(int x, int y) const {
  // The centre of the pixel under the mouse, with y turned to count from the bottom.
  const glm::vec2 scale = glm::vec2(pixels_) / glm::vec2(window_);
  return {(float(x) + 0.5f) * scale.x, float(pixels_.y) - (float(y) + 0.5f) * scale.y};
}

glm::vec2 SdlEventTranslator::fromFinger(float x, float y) const {
  return {x * float(pixels_.x), (1.0f - y) * float(pixels_.y)};
}

void SdlEventTranslator::loseFocus(Input& input, WindowEvents& out) {
  out.focusLost = true;
  // The release may never arrive once another window has the mouse: let go here, so the pointer is
  // not held for ever.
  if (mouseDown_ || fingerDown_) input.pointerUp(input.pointerPosition());
  mouseDown_ = fingerDown_ = false;
}

void SdlEventTranslator::handle(const SDL_Event& e, Input& input, WindowEvents& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      loseFocus(input, out);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        loseFocus(input, out);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
      break;
    case SDL_KEYDOWN: {
      Key key;
      if (!e.key.repeat && keyOf(e.key.keysym.scancode, key)) input.keyDown(key);
      // Held down, backspace goes on erasing, as in any text field.
      if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) input.eraseKey();
      break;
    }
    case SDL_TEXTINPUT:
      input.typeText(e.text.text);
      break;
    // SDL also reports touches as mouse events; those come through the finger events instead.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
        mouseDown_ = true;
        input.pointerDown(fromWindow(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) input.pointerMove(fromWindow(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        input.pointerUp(fromWindow(e.button.x, e.button.y));
      }
      break;
    // One finger is the pointer; others that touch while it is down are not.
    case SDL_FINGERDOWN:
      if (!fingerDown_ && !mouseDown_) {
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        input.pointerDown(fromFinger(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && e.tfinger.fingerId == finger_) input.pointerMove(fromFinger(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (fingerDown_ && e.tfinger.fingerId == finger_) {
        fingerDown_ = false;
        input.pointerUp(fromFinger(e.tfinger.x, e.tfinger.y));
      }
      break;
    default:
      break;
  }
}

}  // namespace eng::detail
