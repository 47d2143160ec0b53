#pragma once
// The room connection's worker: one ENet client on a thread of its own. The game thread queues
// what to send and takes what arrived; nothing else crosses between them.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "services/room/address.h"
#include "services/room/protocol.h"

namespace eng::net {

struct RoomLinkEvent {
  enum class Kind { connected, disconnected, received } kind = Kind::received;
  ::room::Bytes bytes;
  ::room::DisconnectReason reason = ::room::DisconnectReason::none;
  // Set when the server never answered the connection.
  bool unreachable = false;
};

class RoomLink {
 public:
  RoomLink() = default;
  ~RoomLink();
  RoomLink(const RoomLink&) = delete;
  RoomLink& operator=(const RoomLink&) = delete;

  // Starts a worker that connects to the address; the outcome arrives as an event.
  void start(const ::room::Address& address);
  // Says goodbye to the server (briefly) and ends the worker. Safe when not started.
  void stop();
  bool running() const { return thread_.joinable(); }
  void send(::room::Bytes bytes, bool stream);
  void take(std::vector<RoomLinkEvent>& out);
  int roundTripMs() const { return rtt_.load(); }

 private:
  struct Outgoing {
    ::room::Bytes bytes;
    bool stream;
  };
  void work(::room::Address address);
  void post(RoomLinkEvent event);

  std::thread thread_;
  std::mutex mutex_;
  std::vector<Outgoing> outbox_;
  std::vector<RoomLinkEvent> inbox_;
  std::atomic<bool> stop_{false};
  std::atomic<int> rtt_{0};
};

}  // namespace eng::net
