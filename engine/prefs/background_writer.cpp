/*
 * Runs a thread that saves the newest text handed to it. write() leaves the text in pending_ and
 * wakes run(), which takes it out and saves it with the lock released.
 */
#include "engine/prefs/background_writer.h"

#include "engine/base/log.h"
#include "engine/prefs/safe_file.h"

namespace eng::detail {

// thread_ is declared last in the class, so the mutex, conditions and flags that run() uses exist
// before it starts.
BackgroundWriter::BackgroundWriter(std::filesystem::path file) : file_(std::move(file)), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void BackgroundWriter::write(std::string text) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(text);
  }
  wake_.notify_one();
}

void BackgroundWriter::wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void BackgroundWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;  // stopping, with everything written
    std::string text = std::move(*pending_);
    pending_.reset();
    // Set before the lock is released, so wait() does not take the emptied pending_ for a finished
    // save.
    writing_ = true;
    lock.unlock();
    std::string error;
    if (!safeFile::writeAtomically(file_, text, true, error))
      log::error("prefs: could not save {} ({}); the values stay in memory", file_.string(), error);
    lock.lock();
    writing_ = false;
    if (!pending_) idle_.notify_all();
  }
}

}  // namespace eng::detail
