/*
 * Moves frames from the graphics card to a sink in two steps, with three slots in between.
 * capture() queues a copy and sets the slot's fence; a later collect() maps the copies whose fence
 * has passed. A slot with a fence is in use, one without is free. The GL context that owns the
 * buffers must be current for these calls.
 */
#include "engine/record/frame_grabber.h"

#include <algorithm>

#include <epoxy/gl.h>

namespace eng::detail {

FrameGrabber::~FrameGrabber() { release(); }

// Goes by the capture count in order, since the position of a slot says nothing about its age.
FrameGrabber::Slot* FrameGrabber::oldestInFlight() {
  Slot* oldest = nullptr;
  for (Slot& s : slots_)
    if (s.fence && (!oldest || s.order < oldest->order)) oldest = &s;
  return oldest;
}

void FrameGrabber::capture(unsigned fbo, glm::ivec2 size, std::int64_t stamp) {
  Slot* slot = nullptr;
  for (Slot& s : slots_)
    if (!s.fence) slot = &s;
  if (!slot) return;  // the caller collects before capturing, so a slot is free unless every copy is stuck
  const std::size_t bytes = std::size_t(size.x) * std::size_t(size.y) * 4;
  if (!slot->buffer) glGenBuffers(1, &slot->buffer);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, slot->buffer);
  // Storage is kept while the size stays the same; 1280 x 720 needs 3686400 bytes.
  if (slot->bytes != bytes) {
    glBufferData(GL_PIXEL_PACK_BUFFER, GLsizeiptr(bytes), nullptr, GL_STREAM_READ);
    slot->bytes = bytes;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // With a pack buffer bound, the null is an offset of 0 into it, and the call need not wait for
  // the pixels.
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  slot->fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  slot->size = size;
  slot->stamp = stamp;
  slot->order = next_++;
}

// The slot is free again even if mapping fails; that frame is then dropped. The sink must copy
// what it wants to keep, as the pointer ends with the unmap.
void FrameGrabber::pickUp(Slot& slot, const Sink& sink) {
  glDeleteSync(static_cast<GLsync>(slot.fence));
  slot.fence = nullptr;
  glBindBuffer(GL_PIXEL_PACK_BUFFER, slot.buffer);
  const void* pixels = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(slot.bytes), GL_MAP_READ_BIT);
  if (pixels) {
    sink(static_cast<const std::uint8_t*>(pixels), slot.size, slot.stamp);
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
  }
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

void FrameGrabber::collect(const Sink& sink, bool all) {
  while (Slot* slot = oldestInFlight()) {
    // Checked anew each round: with three copies in flight only the first is waited for, and the
    // other two are just polled.
    const bool everySlotBusy = std::none_of(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.fence; });
    const GLuint64 wait = (all || everySlotBusy) ? GL_TIMEOUT_IGNORED : 0;
    const GLenum state = glClientWaitSync(static_cast<GLsync>(slot->fence), GL_SYNC_FLUSH_COMMANDS_BIT, wait);
    if (state == GL_TIMEOUT_EXPIRED) return;  // still in flight: next frame
    pickUp(*slot, sink);
  }
}

void FrameGrabber::release() {
  for (Slot& s : slots_) {
    if (s.fence) glDeleteSync(static_cast<GLsync>(s.fence));
    if (s.buffer) glDeleteBuffers(1, &s.buffer);
    // Clearing bytes makes the next capture allocate storage for its new buffer.
    s = Slot{};
  }
}

}  // namespace eng::detail
