#include "engine/render/window_host.h"

#include <epoxy/gl.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/sdl_events.h"

namespace eng {
namespace {

constexpr double kFramePeriod = 1.0 / 60.0;

std::string windowTitle() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("game") : exe.stem().string();
}

std::string noWindowAdvice(const std::string& reason) {
  return "cannot open a window (" + reason +
         "); without a display run with --headless, or with --offscreen (under Xvfb: xvfb-run -a ...)";
}

// SDL's video and its GL driver stay loaded, once started, until the process ends. SDL would
// unload the driver with the last window and load it again for the next host (tests open many);
// the driver leaves a little memory behind each time it goes.
bool startVideo() {
  static bool started = false;
  if (!started) started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  return started && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::open(HostKind kind, const Options& options, std::string& error) {
  const bool shown = kind == HostKind::windowed;
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (!startVideo()) {
    error = shown ? noWindowAdvice(SDL_GetError()) : std::string("cannot start drawing offscreen: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a game window there is useless.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (shown && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = noWindowAdvice("no display");
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // frames are drawn into the screen framebuffer
  const glm::ivec2 size(std::max(1, options.width), std::max(1, options.height));
  const Uint32 flags = SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
  SDL_Window* window = SDL_CreateWindow(windowTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, flags);
  if (!window) {
    error = shown ? noWindowAdvice(SDL_GetError()) : std::string("cannot make an offscreen surface: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("OpenGL 3.3 is not available: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Frames are paced by sleeping; waiting for the display would fight it.
  SDL_GL_SetSwapInterval(0);
  log::info("drawing with {} ({}), {} x {}{}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            reinterpret_cast<const char*>(glGetString(GL_VERSION)), size.x, size.y, shown ? "" : ", offscreen");
  return std::unique_ptr<WindowHost>(new WindowHost(kind, window, context, size));
}

WindowHost::WindowHost(HostKind kind, SDL_Window* window, void* context, glm::ivec2 size)
    : kind_(kind),
      window_(window),
      context_(context),
      offscreenSize_(size),
      pacer_(kind == HostKind::windowed ? kFramePeriod : 0.0),
      events_(std::make_unique<detail::SdlEventTranslator>()),
      screen_(std::make_unique<detail::GlFramebuffer>()) {
  updateSizes();
}

WindowHost::~WindowHost() {
  // GL objects go while their context still exists.
  if (lastFrame_) glDeleteSync(static_cast<GLsync>(lastFrame_));
  screen_.reset();
  asideScreen_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 WindowHost::screenSize() const {
  if (kind_ != HostKind::windowed) return offscreenSize_;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {std::max(1, w), std::max(1, h)};
}

detail::GlFramebuffer& WindowHost::setScreenAside() {
  std::swap(screen_, asideScreen_);
  if (!screen_) screen_ = std::make_unique<detail::GlFramebuffer>();
  return *asideScreen_;
}

void WindowHost::updateSizes() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const glm::ivec2 pixels = screenSize();
  events_->setSizes(kind_ == HostKind::windowed ? glm::ivec2(w, h) : pixels, pixels);
  Device::setScreenSize(pixels.x, pixels.y);
}

void WindowHost::resize(glm::ivec2 size) {
  if (kind_ == HostKind::windowed)
    SDL_SetWindowSize(window_, size.x, size.y);
  else
    offscreenSize_ = glm::max(size, glm::ivec2(1));
  updateSizes();
}

bool WindowHost::pollEvents(Input& input) {
  focusLost_ = false;
  detail::WindowEvents happened;
  SDL_Event e;
  while (SDL_PollEvent(&e)) events_->handle(e, input, happened);
  if (happened.resized) updateSizes();
  focusLost_ = happened.focusLost;
  return !happened.quit;
}

float WindowHost::nextFrameSeconds() { return pacer_.next(); }

void WindowHost::present() {
  if (kind_ == HostKind::windowed) {
    const glm::ivec2 from = screen_->size(), to = screenSize();
    if (screen_->exists()) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->id());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, from.x, from.y, 0, 0, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    SDL_GL_SwapWindow(window_);
  }
  keepOneFrameInFlight();
}

void WindowHost::keepOneFrameInFlight() {
  // Hand the frame to the card and let it draw while the next frame is made, waiting only for the
  // frame before it. Left unchecked, a driver queues frames: Mesa's software renderer up to 64,
  // and once its queue is full it waits at every frame's first clear for the newest one, which
  // leaves its threads idle while the next frame is being set up. In a window, with vertical sync
  // off and the frames paced by the host, a queue would show each frame frames late: a swipe
  // would be seen long after it was made.
  GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  if (lastFrame_) {
    glClientWaitSync(static_cast<GLsync>(lastFrame_), 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(static_cast<GLsync>(lastFrame_));
  }
  lastFrame_ = done;
}

}  // namespace eng
