#pragma once
// The room server: an ENet host that reads each peer's messages, drops what is broken, too big,
// too frequent or not allowed (one log line each), and hands the rest to the room rules.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace room {

struct ServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 47800;  // 0: any free port
  std::size_t maxPeers = 4095;
  // More messages than this in one second from one peer are dropped.
  int messagesPerSecond = 200;
  std::function<void(const std::string&)> log;
};

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds the address; false with a message when it cannot (the port is taken, the host unknown).
  bool open(std::string& error);
  std::uint16_t port() const;
  // Waits up to `timeoutMs` for traffic, then handles everything that arrived.
  void serviceOnce(int timeoutMs);
  // Serves until `stop` turns true, then shuts down.
  void run(const std::atomic<bool>& stop);
  // Disconnects every peer, saying the server is shutting down, and waits briefly for them.
  void shutdown();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace room
