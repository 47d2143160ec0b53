#pragma once
// A bare player of the room service for tests and benchmarks: an ENet client that speaks the
// protocol message by message, so a test can send what the game never would.
#include <enet/enet.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "services/room/protocol.h"

namespace room::testing {

class RoomPeer {
 public:
  // Called while waiting, so a server in the same thread keeps serving.
  using Pump = std::function<void()>;
  explicit RoomPeer(Pump pump = {});
  ~RoomPeer();
  RoomPeer(const RoomPeer&) = delete;
  RoomPeer& operator=(const RoomPeer&) = delete;

  void setPump(Pump pump) { pump_ = std::move(pump); }
  bool connect(std::uint16_t port, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Connects and says hello; waits for the lobby.
  bool enter(std::uint16_t port, const std::string& gameVersion = "v1.0");
  void send(const Message& message);
  void sendRaw(const Bytes& bytes, std::uint8_t channel = kReliableChannel, bool reliable = true);
  void disconnect();

  // Waits for the next message of that type, keeping the others for later waits.
  std::optional<Message> expect(Type type, std::chrono::milliseconds timeout = std::chrono::seconds(3));
  // Gives whatever has arrived, without waiting beyond `timeout`.
  std::optional<Message> poll(std::chrono::milliseconds timeout = std::chrono::milliseconds(0));
  // True when nothing of that type arrives within the time.
  bool quiet(Type type, std::chrono::milliseconds time = std::chrono::milliseconds(200));
  bool isConnected() const { return connected_; }
  // Why the server ended the connection, once it has.
  std::optional<DisconnectReason> disconnectReason() const { return reason_; }
  int roundTripMs() const;

 private:
  void serviceOnce(int timeoutMs);

  Pump pump_;
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  bool connected_ = false;
  std::optional<DisconnectReason> reason_;
  std::deque<Message> inbox_;
};

}  // namespace room::testing
