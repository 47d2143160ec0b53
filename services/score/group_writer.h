#pragma once
// All posts go to one writer thread, which commits everything that queued up meanwhile in one
// transaction; each post is answered only after the commit of its batch. A database commits a
// batch of 64 about as fast as one post, so this is what lets the service keep up with many players.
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
  // Finishes what is queued, checkpoints and closes.
  ~GroupWriter();

  // Blocks until the post's batch is committed (true) or failed (false).
  bool store(ScorePost post);

 private:
  struct Waiting {
    ScorePost post;
    std::promise<bool> done;
  };
  void loop();
  void upsert(const ScorePost& post);

  std::unique_ptr<Connection> connection_;
  Log log_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Waiting> queue_;
  bool stopping_ = false;
  std::int64_t lastStamp_ = 0;
  std::thread thread_;
};

}  // namespace score
