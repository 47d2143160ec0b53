#pragma once
// Group commit: every post waits in one queue, and one request at a time is the writer. The post
// that finds no writer becomes it, commits everything that has queued meanwhile in one transaction,
// wakes exactly the posts of that batch and hands the pen to the oldest post still queued; every
// post is answered only after the commit of its batch. A commit costs much the same for one post
// as for many, and no thread has to be woken just to write, so the service keeps up with many
// players.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "services/score/connection.h"
#include "services/score/score_post.h"

namespace score {

class GroupWriter {
 public:
  using Log = std::function<void(std::string_view)>;
  GroupWriter(std::unique_ptr<Connection> connection, Log log);
  // Waits for the batch being written, checkpoints and closes.
  ~GroupWriter();

  // Blocks until the post's batch is committed (true) or failed (false).
  bool store(ScorePost post);

 private:
  // What a waiting post is told. Each request thread has one, which outlives any post it waits
  // for, so the writer may wake it after the post has already gone.
  enum Outcome : int { waiting, stored, failed, writeNext };
  struct Waiting {
    ScorePost post;
    std::atomic<int>* outcome;
  };
  bool commit(const std::vector<Waiting>& batch);
  void upsert(const ScorePost& post);

  std::unique_ptr<Connection> connection_;
  Log log_;
  std::mutex mutex_;
  std::condition_variable idle_;
  std::vector<Waiting> queue_;
  bool writing_ = false;
  bool stopping_ = false;
  std::int64_t lastStamp_ = 0;
};

}  // namespace score
