#pragma once
// Internal: reads drawn frames back from the graphics card without waiting for it. Each capture
// starts a copy into a pixel buffer object with a fence behind it; a copy is picked up once its
// fence has passed. Only when every buffer is still in flight does picking up wait for the oldest.
#include <array>
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

namespace eng::detail {

class FrameGrabber {
 public:
  // RGBA rows from the bottom, and the stamp given to capture().
  using Sink = std::function<void(const std::uint8_t* rgba, glm::ivec2 size, std::int64_t stamp)>;

  FrameGrabber() = default;
  FrameGrabber(const FrameGrabber&) = delete;
  FrameGrabber& operator=(const FrameGrabber&) = delete;
  ~FrameGrabber();

  // Starts copying the framebuffer `fbo` of `size` pixels.
  void capture(unsigned fbo, glm::ivec2 size, std::int64_t stamp);
  // Hands the finished copies to `sink`, oldest first. With `all`, waits for the unfinished ones.
  void collect(const Sink& sink, bool all = false);
  // Forgets copies in flight and lets the buffers go.
  void release();

 private:
  struct Slot {
    unsigned buffer = 0;
    void* fence = nullptr;  // a GLsync; null while the slot is free
    glm::ivec2 size{0};
    std::size_t bytes = 0;
    std::int64_t stamp = 0;
    std::uint64_t order = 0;
  };
  static constexpr int kSlots = 3;
  Slot* oldestInFlight();
  void pickUp(Slot& slot, const Sink& sink);
  std::array<Slot, kSlots> slots_{};
  std::uint64_t next_ = 0;

};

}  // namespace eng::detail
