/*
 * Plays one client of a room server over ENet, so that tests can send messages and wait for the
 * answers. Nothing runs in the background: packets are received only while a call such as connect,
 * expect or poll goes through serviceOnce, which decodes them into the inbox that expect and poll
 * take from. A connection comes first, by connect alone or by enter, which also says hello and
 * waits for the lobby.
 */
#include "tests/services/room/room_peer.h"

#include <algorithm>

#include "services/room/enet_init.h"
#include "services/room/socket_buffers.h"

namespace room::testing {

using Clock = std::chrono::steady_clock;

RoomPeer::RoomPeer(Pump pump) : pump_(std::move(pump)) {
  std::string error;
  initEnet(error);
  host_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  if (!host_) return;
  host_->maximumPacketSize = kMaxEnetPacketBytes;
  // A test peer may take a burst from the server all at once.
  widenSocketBuffers(*host_);
}

RoomPeer::~RoomPeer() {
  // A reset sends the server no notice, so to the server this looks like a client that vanished;
  // disconnect is the orderly way out.
  if (peer_ && connected_) enet_peer_reset(peer_);
  if (host_) enet_host_destroy(host_);
}

void RoomPeer::serviceOnce(int timeoutMs) {
  if (pump_) pump_();
  ENetEvent event;
  // With a pump the wait is 0, so that the pump gets its next turn without delay.
  int got = enet_host_service(host_, &event, enet_uint32(pump_ ? 0 : timeoutMs));
  while (got > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: connected_ = true; break;
      case ENET_EVENT_TYPE_DISCONNECT:
        connected_ = false;
        reason_ = DisconnectReason(event.data);
        break;
      case ENET_EVENT_TYPE_RECEIVE: {
        std::string error;
        // Bytes that decode refuses are dropped here, and a test notices them only as a message
        // that does not come.
        if (auto m = decode({event.packet->data, event.packet->dataLength}, error)) inbox_.push_back(std::move(*m));
        enet_packet_destroy(event.packet);
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
    // Takes the events already queued, without waiting on the network again.
    got = enet_host_check_events(host_, &event);
  }
}

bool RoomPeer::connect(std::uint16_t port, std::chrono::milliseconds timeout) {
  if (!host_) return false;
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = port;
  peer_ = enet_host_connect(host_, &address, kChannelCount, 0);
  const auto end = Clock::now() + timeout;
  while (!connected_ && Clock::now() < end) serviceOnce(5);
  // Tests count stream values, so neither side may thin them out when a loaded machine makes the
  // round trip jitter (ENet's throttle, told to the server too, never slows down).
  if (connected_) enet_peer_throttle_configure(peer_, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
  return connected_;
}

bool RoomPeer::enter(std::uint16_t port, const std::string& gameVersion) {
  if (!connect(port)) return false;
  Message hello;
  hello.type = Type::hello;
  hello.version = kProtocolVersion;
  hello.text = gameVersion;
  send(hello);
  return expect(Type::lobby).has_value();
}

void RoomPeer::send(const Message& message) {
  sendRaw(encode(message), message.type == Type::stream ? kStreamChannel : kReliableChannel,
          message.type != Type::stream);
}

void RoomPeer::sendRaw(const Bytes& bytes, std::uint8_t channel, bool reliable) {
  if (!peer_) return;
  // The unreliable flag also keeps a packet too big for one datagram unreliable; ENet would
  // otherwise send its fragments reliably.
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
  // ENet owns the packet only once the send has succeeded.
  if (enet_peer_send(peer_, channel, packet) != 0) enet_packet_destroy(packet);
  enet_host_flush(host_);
}

void RoomPeer::disconnect() {
  if (!peer_ || !connected_) return;
  enet_peer_disconnect(peer_, 0);
  const auto end = Clock::now() + std::chrono::seconds(1);
  while (connected_ && Clock::now() < end) serviceOnce(5);
}

// Takes the oldest message of this type and leaves the others in the inbox, in order, for later
// calls. The inbox is searched before the clock is checked, so what the last service brought in
// still counts.
std::optional<Message> RoomPeer::expect(Type type, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  for (;;) {
    auto it = std::find_if(inbox_.begin(), inbox_.end(), [&](const Message& m) { return m.type == type; });
    if (it != inbox_.end()) {
      Message m = std::move(*it);
      inbox_.erase(it);
      return m;
    }
    if (Clock::now() >= end) return std::nullopt;
    serviceOnce(5);
  }
}

std::optional<Message> RoomPeer::poll(std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  do {
    if (!inbox_.empty()) {
      Message m = std::move(inbox_.front());
      inbox_.pop_front();
      return m;
    }
    // A timeout of 0 makes one pass without waiting, and the check after the loop picks up what
    // that pass received.
    serviceOnce(timeout.count() > 0 ? 5 : 0);
  } while (Clock::now() < end);
  if (inbox_.empty()) return std::nullopt;
  Message m = std::move(inbox_.front());
  inbox_.pop_front();
  return m;
}

// A message of this type already in the inbox counts as well, and it is taken out.
bool RoomPeer::quiet(Type type, std::chrono::milliseconds time) { return !expect(type, time).has_value(); }

int RoomPeer::roundTripMs() const { return peer_ ? int(peer_->roundTripTime) : 0; }

}  // namespace room::testing
