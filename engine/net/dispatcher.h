#pragma once
// Hands requests to a few worker threads and their results back to the game thread. Workers
// only ever touch the jobs; Request objects are read and written on the game thread alone.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/request.h"

namespace eng::net {

struct Outgoing {
  std::string method;
  std::string url;
  std::string contentType;  // empty when there is no body
  std::string body;
};

class Dispatcher {
 public:
  static Dispatcher& instance();
  ~Dispatcher();

  RequestPtr submit(Outgoing outgoing);
  // A request that could not even be put together; it fails at the next delivery.
  RequestPtr refuse(std::string method, std::string url, std::string error);
  void deliver();
  void shutdown();
  void setTimeouts(double connectSeconds, double readSeconds);

 private:
  struct Job;
  Dispatcher();
  void work();
  RequestPtr track(std::shared_ptr<Job> job);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  // Every job whose end has not yet reached its Request, queued, running or finished.
  std::vector<std::shared_ptr<Job>> undelivered_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
  double connectSeconds_;
  double readSeconds_;
};

}  // namespace eng::net
