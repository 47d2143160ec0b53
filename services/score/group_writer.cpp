#include "services/score/group_writer.h"

#include <chrono>

#include "services/score/score_queries.h"

namespace score {

GroupWriter::GroupWriter(std::unique_ptr<Connection> connection, Log log)
    : connection_(std::move(connection)), log_(std::move(log)), thread_([this] { loop(); }) {}

GroupWriter::~GroupWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  try {
    connection_->checkpoint();
  } catch (const DatabaseError& error) {
    log_(error.what());
  }
}

bool GroupWriter::store(ScorePost post) {
  std::future<bool> done;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back({std::move(post), {}});
    done = queue_.back().done.get_future();
  }
  wake_.notify_one();
  return done.get();
}

void GroupWriter::upsert(const ScorePost& post) {
  // Who reached a best score first wins a tie: a stamp that only grows, in microseconds.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  lastStamp_ = std::max(now, lastStamp_ + 1);
  upsertPlayer(*connection_, post, lastStamp_);
}

void GroupWriter::loop() {
  std::vector<Waiting> batch;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;
      batch.swap(queue_);
    }
    bool committed = false;
    try {
      connection_->begin();
      try {
        for (const auto& waiting : batch) upsert(waiting.post);
        connection_->commit();
        committed = true;
      } catch (...) {
        connection_->rollback();
        throw;
      }
    } catch (const DatabaseError& error) {
      log_(std::string(error.what()) + " (" + std::to_string(batch.size()) + " posts not stored)");
    }
    for (auto& waiting : batch) waiting.done.set_value(committed);
    batch.clear();
  }
}

}  // namespace score
