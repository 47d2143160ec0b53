#pragma once
// The hosts that draw: an SDL window with an OpenGL 3.3 core context (windowed: shown, resizable,
// paced at 60 frames a second), or the same drawing with the window hidden (offscreen: for
// screenshots and drawing tests, under Xvfb or on Mesa's display-less EGL). Every frame is drawn
// into the screen framebuffer, which the windowed host copies to the window when presenting, so a
// screenshot can be taken between frames.
#include <memory>
#include <string>

#include "engine/app/host.h"
#include "engine/app/options.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/gl_framebuffer.h"

struct SDL_Window;

namespace eng {

namespace detail {
class SdlEventTranslator;
}

class WindowHost final : public Host {
 public:
  // Null, with a message saying what to do instead, when no window or context can be had.
  static std::unique_ptr<WindowHost> open(HostKind kind, const Options& options, std::string& error);
  ~WindowHost() override;

  bool pollEvents(Input& input) override;
  float nextFrameSeconds() override;
  void present() override;
  bool draws() const override { return true; }
  bool focusLostThisFrame() override { return focusLost_; }

  // The size of the screen in pixels: the window's drawable area, or the offscreen size.
  glm::ivec2 screenSize() const;
  detail::GlFramebuffer& screen() { return *screen_; }
  // Sets the frame just drawn aside and gives the next frame a framebuffer of its own, so the one
  // set aside can be read back once the card has finished it, while the next frame is drawn.
  // Returns the framebuffer set aside, which stays as it is until the next call.
  detail::GlFramebuffer& setScreenAside();
  // Applies a window size change (the offscreen host simply takes the new size).
  void resize(glm::ivec2 size);

 private:
  WindowHost(HostKind kind, SDL_Window* window, void* context, glm::ivec2 size);
  void updateSizes();
  // Waits for the frame before the one just handed over, so at most one is ever queued.
  void keepOneFrameInFlight();

  HostKind kind_;
  SDL_Window* window_;
  void* context_;
  glm::ivec2 offscreenSize_;
  detail::FramePacer pacer_;
  std::unique_ptr<detail::SdlEventTranslator> events_;
  std::unique_ptr<detail::GlFramebuffer> screen_;
  std::unique_ptr<detail::GlFramebuffer> asideScreen_;
  // The fence after the last frame handed to the card (a GLsync).
  void* lastFrame_ = nullptr;
  bool focusLost_ = false;
};

}  // namespace eng
