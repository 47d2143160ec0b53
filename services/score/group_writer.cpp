#include "services/score/group_writer.h"

#include <chrono>

#include "services/score/score_queries.h"

namespace score {

GroupWriter::GroupWriter(std::unique_ptr<Connection> connection, Log log)
    : connection_(std::move(connection)), log_(std::move(log)), writer_([this] { write(); }) {}

GroupWriter::~GroupWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_one();
  writer_.join();
  try {
    connection_->checkpoint();
  } catch (const DatabaseError& error) {
    log_(error.what());
  }
}

bool GroupWriter::store(ScorePost post) {
  std::future<bool> stored;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back({std::move(post), {}});
    stored = queue_.back().stored.get_future();
  }
  queued_.notify_one();
  return stored.get();
}

void GroupWriter::write() {
  std::vector<Waiting> batch;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // Posts that came before the stop are still written.
      if (queue_.empty()) return;
      batch.clear();
      batch.swap(queue_);
    }
    const bool committed = commit(batch);
    for (Waiting& waiting : batch) waiting.stored.set_value(committed);
  }
}

void GroupWriter::upsert(const ScorePost& post) {
  // Who reached a best score first wins a tie: a stamp that only grows, in microseconds.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  lastStamp_ = std::max(now, lastStamp_ + 1);
  upsertPlayer(*connection_, post, lastStamp_);
}

bool GroupWriter::commit(const std::vector<Waiting>& batch) {
  try {
    connection_->begin();
    try {
      for (const Waiting& waiting : batch) upsert(waiting.post);
      connection_->commit();
      return true;
    } catch (...) {
      connection_->rollback();
      throw;
    }
  } catch (const std::exception& error) {
    // Whatever went wrong, the batch is answered as not stored and the writer carries on.
    log_(std::string(error.what()) + " (" + std::to_string(batch.size()) + " posts not stored)");
    return false;
  }
}

}  // namespace score
