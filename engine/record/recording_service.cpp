/*
 * Picks the drawn frames that belong in the video and passes their pixels to the encoding worker.
 * draw() numbers a due frame, the next animate() sets it aside and starts reading back the one set
 * aside before it, and finished reads reach keepFrame(), which copies them into a worker buffer.
 * The worker answers through events that dispatchInput() delivers, so readiness, failures and
 * saved files are learned later than the calls that caused them.
 */
#include "engine/record/recording_service.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/record/recording_files.h"
#include "engine/render/window_host.h"
#include "engine/time/clock.h"

namespace eng::detail {
namespace {
RecordingService* gActive = nullptr;
}

RecordingService* RecordingService::active() { return gActive; }

RecordingService::RecordingService(WindowHost& host, std::filesystem::path dataDir, bool paced)
    : host_(host), dataDir_(std::move(dataDir)), paced_(paced) {
  gActive = this;
  // The answer comes back as a probed event; until it is delivered ready_ stays false and start()
  // refuses.
  worker_.probe();
}

RecordingService::~RecordingService() {
  // A recording still going when the game ends is closed properly: the worker finishes every job
  // before its thread stops.
  if (state_ != RecordingState::idle) end();
  // Nobody is told any more, but the log still says how the last jobs ended.
  listeners_.clear();
  toGreet_.clear();
  settle();
  // Cleared only if it still points here, so destroying an older service does not unset a newer
  // one.
  if (gActive == this) gActive = nullptr;
}

void RecordingService::addListener(RecordingListener* listener) {
  listeners_.push_back(listener);
  // Greeted at the next handOut() rather than from inside this call. A listener added before the
  // probe's answer is told by deliver() instead.
  if (ready_) toGreet_.push_back(listener);
}

void RecordingService::removeListener(RecordingListener* listener) {
  std::erase(listeners_, listener);
  std::erase(toGreet_, listener);
}

double RecordingService::videoSeconds() const {
  // Started at 10 s, paused from 12 s to 15 s: at 16 s this gives 16 - 10 - 3 = 3 s. While paused
  // the time stands still at 2 s.
  const double now = state_ == RecordingState::paused ? pausedAt_ : Time::unscaledTime();
  return now - startedAt_ - pausedFor_;
}

bool RecordingService::start() {
  if (!ready_ || state_ != RecordingState::idle) return false;
  size_ = host_.screenSize();
  file_ = newRecordingFile(dataDir_, Device::now());
  // An open that fails is not known here; a failed event later sets the state back to idle.
  worker_.open(file_, size_);
  state_ = RecordingState::recording;
  started_ = false;
  pausedFor_ = 0.0;
  // Below the first frame's number, 0, so that frame counts as new in draw().
  lastPts_ = -1;
  duePts_ = -1;
  asidePts_ = -1;
  dropped_ = 0;
  haveFirstFrame_ = false;
  log::info("recording {} x {} to {}", size_.x, size_.y, file_.string());
  return true;
}

bool RecordingService::pause() {
  if (state_ != RecordingState::recording) return false;
  pausedAt_ = Time::unscaledTime();
  state_ = RecordingState::paused;
  return true;
}

bool RecordingService::resume() {
  if (state_ != RecordingState::paused) return false;
  // A pause before the first frame is not counted, because startedAt_ is only set after it.
  if (started_) pausedFor_ += Time::unscaledTime() - pausedAt_;
  state_ = RecordingState::recording;
  return true;
}

bool RecordingService::stop() {
  if (state_ == RecordingState::idle) return false;
  end();
  return true;
}

void RecordingService::readAsideFrame() {
  if (asidePts_ < 0) return;
  grabber_.capture(asideFbo_, size_, asidePts_);
  asidePts_ = -1;
}

// Frames must reach the worker in rising order, so the frame set aside goes before the newer one
// on the screen, and both are collected before finish() closes the file.
void RecordingService::end() {
  const auto keep = [this](const std::uint8_t* p, glm::ivec2 s, std::int64_t pts) { keepFrame(p, s, pts); };
  readAsideFrame();
  // Called between frames: the screen still holds the last frame drawn.
  if (duePts_ >= 0) grabber_.capture(host_.screen().id(), size_, duePts_);
  duePts_ = -1;
  grabber_.collect(keep, true);
  worker_.finish();
  state_ = RecordingState::idle;
  if (dropped_ > 0) log::warning("recording: {} frames left out while the encoder was behind", dropped_);
}

void RecordingService::keepFrame(const std::uint8_t* rgba, glm::ivec2 size, std::int64_t pts) {
  if (!haveFirstFrame_) {
    // Kept for the thumbnail, with rows from the top as pictures have them.
    firstFrame_.resize(size.x, size.y, 4);
    const std::size_t row = std::size_t(size.x) * 4;
    for (int y = 0; y < size.y; ++y)
      std::memcpy(firstFrame_.pixels.data() + row * std::size_t(size.y - 1 - y), rgba + row * std::size_t(y), row);
    haveFirstFrame_ = true;
  }
  // The first frame is already kept by now, so a thumbnail is possible even if the worker has no
  // buffer for it. A frame left out does not shift the later ones: they carry their own pts, and
  // the frame before the gap is shown longer.
  std::vector<std::uint8_t>* buffer = worker_.takeBuffer(size, !paced_);
  if (!buffer) {
    ++dropped_;
    return;
  }
  std::memcpy(buffer->data(), rgba, buffer->size());
  worker_.encode(buffer, pts);
}

void RecordingService::animate() {
  // A paused recording goes on here, since a frame that fell due before the pause still has to be
  // set aside.
  if (state_ == RecordingState::idle) return;
  if (duePts_ < 0 || host_.screen().size() != size_) return;
  // Must come before setScreenAside(), which replaces asideFbo_ while the older frame is still
  // unread.
  readAsideFrame();
  grabber_.collect([this](const std::uint8_t* p, glm::ivec2 s, std::int64_t pts) { keepFrame(p, s, pts); });
  asideFbo_ = host_.setScreenAside().id();
  asidePts_ = duePts_;
  duePts_ = -1;
}

void RecordingService::draw() {
  if (state_ == RecordingState::idle) return;
  const glm::ivec2 size = host_.screenSize();
  if (size != size_) {
    duePts_ = -1;  // drawn at the new size: not part of this video
    end();
    log::warning("recording ended: the window changed size from {} x {} to {} x {}; what was recorded is kept in {}",
                 size_.x, size_.y, size.x, size.y, file_.string());
    return;
  }
  // Checked after the size, so a resize ends a paused recording too.
  if (state_ != RecordingState::recording) return;
  if (!started_) {
    // The video begins with the first frame drawn after the start.
    started_ = true;
    startedAt_ = Time::unscaledTime();
  }
  // The small addition absorbs rounding: 10.1 - 10.0 comes out just under 0.1, and times 30 would
  // floor to 2 instead of 3.
  const auto pts = std::int64_t(std::floor(videoSeconds() * VideoEncoder::kFramesPerSecond + 1e-6));
  // At 60 frames a second every other frame lands on a number already used and is skipped. At 20
  // the numbers run 0, 1, 3, 4, 6, leaving gaps.
  if (pts <= lastPts_) return;
  duePts_ = pts;
  lastPts_ = pts;
}

bool RecordingService::takeThumbnail() {
  if (!haveFirstFrame_) return false;
  std::filesystem::path png = file_;
  png.replace_extension(".png");
  worker_.writeThumbnail(firstFrame_, png);
  return true;
}

bool RecordingService::playLast() {
  std::error_code ec;
  if (file_.empty() || !std::filesystem::exists(file_, ec)) return false;
  Device::openUrl(fileUrl(file_));
  return true;
}

bool RecordingService::showShareScreen() {
  if (file_.empty()) return false;
  // The close is handed to the worker ahead of the tagging; the folder opens once the tagged event
  // arrives.
  if (state_ != RecordingState::idle) end();
  worker_.tag(file_, metadata_);
  return true;
}

void RecordingService::dispatchInput() { handOut(); }

void RecordingService::settle() {
  worker_.waitIdle();
  handOut();
}

void RecordingService::handOut() {
  worker_.collect(events_);
  for (const WorkerEvent& e : events_) deliver(e);
  events_.clear();
  if (!toGreet_.empty()) {
    // Moved out first, because a greeted listener may add another, which then waits for the next
    // handOut().
    const auto greet = std::move(toGreet_);
    toGreet_.clear();
    for (RecordingListener* l : greet) l->onReadyForRecording(true);
  }
}

void RecordingService::deliver(const WorkerEvent& event) {
  const auto everyone = listeners_;  // a listener may come or go while it is told
  switch (event.kind) {
    case WorkerEvent::Kind::probed:
      ready_ = event.ok;
      toGreet_.clear();
      if (!ready_) log::warning("recording is off: {}", event.text);
      for (RecordingListener* l : everyone) l->onReadyForRecording(ready_);
      break;
    case WorkerEvent::Kind::failed:
      // A late failure of an earlier file must not stop a recording started since. The pending
      // frame numbers may stay, as animate() ignores them while idle and start() resets them.
      if (event.file == file_ && state_ != RecordingState::idle) {
        grabber_.release();
        state_ = RecordingState::idle;
      }
      log::error("recording ended: {}", event.text);
      break;
    case WorkerEvent::Kind::finished:
      log::info("recording saved: {} ({} frames)", event.file.string(), event.frames);
      break;
    case WorkerEvent::Kind::thumbnailWritten:
      thumbnail_ = event.file;
      for (RecordingListener* l : everyone) l->onThumbnail(firstFrame_);
      break;
    case WorkerEvent::Kind::tagged:
      Device::openUrl(fileUrl(event.file.parent_path()));
      ++videoId_;
      for (RecordingListener* l : everyone) l->onUploadCompleted(videoId_);
      break;
    case WorkerEvent::Kind::notWritten:
      log::error("recording: {}", event.text);
      break;
  }
}

}  // namespace eng::detail
