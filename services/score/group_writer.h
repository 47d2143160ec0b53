#pragma once
// Group commit: every post waits in one queue, and one thread of its own writes. It commits
// everything that has queued in one transaction, wakes exactly the posts of that batch, and at
// once takes what queued meanwhile; every post is answered only after the commit of its batch. A
// commit costs much the same for one post as for many (most of it is the write-ahead log's frames
// and locks), so under load the batches grow and the service keeps up with many players.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "services/score/connection.h"
#include "services/score/score_post.h"

namespace score {

class GroupWriter {
 public:
  using Log = std::function<void(std::string_view)>;
  GroupWriter(std::unique_ptr<Connection> connection, Log log);
  // Writes what has queued, checkpoints and closes.
  ~GroupWriter();

  // Blocks until the post's batch is committed (true) or failed (false).
  bool store(ScorePost post);

 private:
  struct Waiting {
    ScorePost post;
    // True once committed, false when the batch failed.
    std::promise<bool> stored;
  };
  void write();
  bool commit(const std::vector<Waiting>& batch);
  void upsert(const ScorePost& post);

  std::unique_ptr<Connection> connection_;
  Log log_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::vector<Waiting> queue_;
  bool stopping_ = false;
  std::int64_t lastStamp_ = 0;
  // Last, so it starts once everything it uses is in place.
  std::thread writer_;
};

}  // namespace score
