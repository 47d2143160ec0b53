#pragma once
// Test servers on 127.0.0.1 that the tests start themselves.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/request.h"

namespace eng::net::testing {

// Holds server handlers back until the test lets them go; never longer than a few seconds, so a
// failing test cannot hang the run.
class Gate {
 public:
  void open();
  // False when the gate stayed shut for the whole wait.
  bool waitOpen(std::chrono::milliseconds limit = std::chrono::seconds(5));

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

// An HTTP (or, given one, an HTTPS) server on a free port, listening on its own thread once
// start() is called. Routes go on server() before that.
class LocalServer {
 public:
  LocalServer();
  explicit LocalServer(std::unique_ptr<httplib::Server> server);
  ~LocalServer();

  httplib::Server& server() { return *server_; }
  void start();
  std::string url(std::string_view path) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

// A port on 127.0.0.1 that nothing listens on, so connecting is refused.
int closedPort();

// A listener that never accepts and whose backlog is full: connecting to it hangs in the
// handshake, the way an unreachable server does.
class StalledListener {
 public:
  StalledListener();
  ~StalledListener();
  std::string url() const;

 private:
  int listener_ = -1;
  int fillers_[2] = {-1, -1};
  int port_ = 0;
};

// Delivers until the request is done, for at most a few seconds.
void awaitDone(const RequestPtr& request);

}  // namespace eng::net::testing
