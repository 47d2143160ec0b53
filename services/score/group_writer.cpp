#include "services/score/group_writer.h"

#include <chrono>

#include "services/score/score_queries.h"

namespace score {

GroupWriter::GroupWriter(std::unique_ptr<Connection> connection, Log log)
    : connection_(std::move(connection)), log_(std::move(log)) {}

GroupWriter::~GroupWriter() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  idle_.wait(lock, [&] { return !writing_ && queue_.empty(); });
  try {
    connection_->checkpoint();
  } catch (const DatabaseError& error) {
    log_(error.what());
  }
}

bool GroupWriter::store(ScorePost post) {
  thread_local std::atomic<int> outcome;
  outcome = waiting;
  bool writer = false;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back({std::move(post), &outcome});
    writer = !writing_;
    writing_ = true;
  }
  if (!writer) {
    outcome.wait(waiting);
    if (outcome != writeNext) return outcome == stored;
  }

  std::vector<Waiting> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  const bool committed = commit(batch);
  std::lock_guard lock(mutex_);
  for (const Waiting& waiting : batch) {
    if (waiting.outcome == &outcome) continue;
    *waiting.outcome = committed ? stored : failed;
    waiting.outcome->notify_one();
  }
  if (queue_.empty()) {
    writing_ = false;
    idle_.notify_all();
  } else {
    *queue_.front().outcome = writeNext;
    queue_.front().outcome->notify_one();
  }
  return committed;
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
    // Whatever went wrong, the batch is answered as not stored and the next writer carries on.
    log_(std::string(error.what()) + " (" + std::to_string(batch.size()) + " posts not stored)");
    return false;
  }
}

}  // namespace score
