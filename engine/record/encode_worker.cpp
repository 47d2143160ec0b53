/*
 * Runs jobs one after another on a single thread and hands back the results as events. A request
 * is queued under mutex_; run() takes it out, and the doJob for its type works on it without the
 * lock. Frame buffers go round: takeBuffer hands one out, encode passes it to the worker, and the
 * finished job returns it to the pool. The queue keeps its order, so a video needs open, its
 * frames and finish called in that order.
 */
#include "engine/record/encode_worker.h"

#include <pthread.h>

#include <system_error>

#include "engine/record/metadata_remux.h"
#include "engine/render/image_codec.h"

namespace eng::detail {

EncodeWorker::EncodeWorker() {
  buffers_.reserve(kFrameBuffers);  // never grows past this, so handed-out pointers stay valid
  // Started last, because run() uses the mutex, the queue and the encoder at once.
  thread_ = std::thread([this] { run(); });
}

// The worker leaves its loop only with an empty queue, so join waits for every job still in it.
EncodeWorker::~EncodeWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void EncodeWorker::push(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void EncodeWorker::probe() { push(Probe{}); }
void EncodeWorker::open(std::filesystem::path file, glm::ivec2 size) { push(Open{std::move(file), size}); }
void EncodeWorker::encode(std::vector<std::uint8_t>* frame, std::int64_t pts) { push(Frame{frame, pts}); }
void EncodeWorker::finish() { push(Finish{}); }
void EncodeWorker::writeThumbnail(Image picture, std::filesystem::path file) {
  push(Thumbnail{std::move(picture), std::move(file)});
}
void EncodeWorker::tag(std::filesystem::path file, std::map<std::string, std::string> tags) {
  push(Tag{std::move(file), std::move(tags)});
}

// Prefers a returned buffer and makes a new one only while fewer than kFrameBuffers exist. Each
// buffer taken must go on to encode(), as only a frame job returns it; with wait, a caller that
// kept all six would block forever.
std::vector<std::uint8_t>* EncodeWorker::takeBuffer(glm::ivec2 size, bool wait) {
  std::vector<std::uint8_t>* buffer = nullptr;
  {
    std::unique_lock lock(mutex_);
    if (wait && free_.empty() && buffers_.size() == std::size_t(kFrameBuffers))
      freed_.wait(lock, [this] { return !free_.empty(); });
    if (!free_.empty()) {
      buffer = free_.back();
      free_.pop_back();
    } else if (buffers_.size() < std::size_t(kFrameBuffers)) {
      buffer = &buffers_.emplace_back();
    }
  }
  // Needs no lock, as the buffer is now in neither the pool nor a job. A 640 x 360 frame takes 640
  // * 360 * 4 = 921600 bytes.
  if (buffer) buffer->resize(std::size_t(size.x) * std::size_t(size.y) * 4);
  return buffer;
}

void EncodeWorker::giveBack(std::vector<std::uint8_t>* buffer) {
  {
    std::lock_guard lock(mutex_);
    free_.push_back(buffer);
  }
  freed_.notify_one();
}

// Appends to out and leaves what it already holds.
void EncodeWorker::collect(std::vector<WorkerEvent>& out) {
  std::lock_guard lock(mutex_);
  for (auto& e : events_) out.push_back(std::move(e));
  events_.clear();
}

void EncodeWorker::waitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void EncodeWorker::report(WorkerEvent event) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

void EncodeWorker::run() {
  pthread_setname_np(pthread_self(), "video-encoder");
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) break;  // stopping, with every job done
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // The job has left the queue but is not done; without this flag waitIdle() could return while
    // it runs.
    busy_ = true;
    // doJob locks mutex_ itself in report and giveBack, so holding it here would deadlock. It also
    // lets the game thread queue jobs during a slow one.
    lock.unlock();
    std::visit([this](auto& j) { doJob(j); }, job);
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  lock.unlock();
  std::string ignored;
  // Closes a video that was opened but never finished. The owner is already in the destructor, so
  // the error goes nowhere.
  encoder_.finish(ignored);
}

void EncodeWorker::doJob(Probe&) {
  std::string why;
  const bool ok = VideoEncoder::available(why);
  report({WorkerEvent::Kind::probed, ok, why});
}

void EncodeWorker::doJob(Open& job) {
  std::string error;
  file_ = job.file;
  size_ = job.size;
  std::error_code ec;
  std::filesystem::create_directories(job.file.parent_path(), ec);
  // Each open sets failed_ anew, so one failed video does not spoil the next.
  failed_ = !encoder_.open(job.file, job.size, error);
  if (failed_) report({WorkerEvent::Kind::failed, false, error, job.file});
}

void EncodeWorker::doJob(Frame& job) {
  std::string error;
  // Once a video has failed, its remaining frames skip the encoder, which keeps it to one failed
  // event instead of one per frame.
  if (!failed_ && encoder_.isOpen() && !encoder_.write(job.pixels->data(), size_, job.pts, error)) {
    failed_ = true;
    // Close what was written: the fragments before the failure stay playable.
    std::string ignored;
    encoder_.finish(ignored);
    report({WorkerEvent::Kind::failed, false, error + "; what was written before is kept in " + file_.string(), file_});
  }
  // Done for skipped frames too, or the pool would be empty after six of them.
  giveBack(job.pixels);
}

void EncodeWorker::doJob(Finish&) {
  // A failure was reported when it happened, so no second event follows.
  if (failed_ || !encoder_.isOpen()) return;
  std::string error;
  const std::int64_t frames = encoder_.framesWritten();
  if (encoder_.finish(error))
    report({WorkerEvent::Kind::finished, true, {}, file_, frames});
  else
    report({WorkerEvent::Kind::failed, false, error, file_});
}

// Leaves failed_ alone, so a thumbnail or tag that cannot be written does not stop a running
// video.
void EncodeWorker::reportWritten(bool written, WorkerEvent::Kind kind, const std::string& error,
                                 const std::filesystem::path& file) {
  report(written ? WorkerEvent{kind, true, {}, file} : WorkerEvent{WorkerEvent::Kind::notWritten, false, error, file});
}

void EncodeWorker::doJob(Thumbnail& job) {
  std::string error;
  reportWritten(writePng(job.file, job.picture, error), WorkerEvent::Kind::thumbnailWritten, error, job.file);
}

void EncodeWorker::doJob(Tag& job) {
  std::string error;
  reportWritten(writeVideoTags(job.file, job.tags, error), WorkerEvent::Kind::tagged, error, job.file);
}

}  // namespace eng::detail
