/*
 * Runs one ENet connection on a thread of its own and trades with the game thread through two
 * queues under one mutex. The worker takes the outbox, sends it, services the host and posts what
 * happened to the inbox, which take() empties. The stop flag and the round trip time are atomics
 * and cross without the lock. The ENet host and peer exist only inside work(), so ENet is touched
 * by that thread alone.
 */
#include "engine/net/room_link.h"

#include <enet/enet.h>

#include <chrono>

#include "services/room/enet_init.h"

namespace eng::net {
namespace {
// A lost server is noticed within this time, so a race never waits long on a dead link.
constexpr enet_uint32 kTimeoutMinimumMs = 2000;
constexpr enet_uint32 kTimeoutMaximumMs = 5000;
}  // namespace

RoomLink::~RoomLink() { stop(); }

void RoomLink::start(const ::room::Address& address) {
  // Assigning to a std::thread that is still joinable ends the program, so the old worker is
  // joined first; clearing stop_ before that join could leave it running.
  stop();
  stop_ = false;
  thread_ = std::thread(&RoomLink::work, this, address);
}

void RoomLink::stop() {
  // A worker that ended by itself is still joinable, so running() stays true until this join.
  if (!thread_.joinable()) return;
  stop_ = true;
  thread_.join();
  std::lock_guard lock(mutex_);
  // Messages meant for the old connection must not reach the next one; the inbox is kept, so
  // events already posted can still be taken.
  outbox_.clear();
}

void RoomLink::send(::room::Bytes bytes, bool stream) {
  std::lock_guard lock(mutex_);
  outbox_.push_back({std::move(bytes), stream});
}

void RoomLink::take(std::vector<RoomLinkEvent>& out) {
  std::lock_guard lock(mutex_);
  for (auto& e : inbox_) out.push_back(std::move(e));
  inbox_.clear();
}

void RoomLink::post(RoomLinkEvent event) {
  std::lock_guard lock(mutex_);
  inbox_.push_back(std::move(event));
}

void RoomLink::work(::room::Address address) {
  std::string error;
  ENetHost* host = ::room::initEnet(error) ? enet_host_create(nullptr, 1, ::room::kChannelCount, 0, 0) : nullptr;
  ENetAddress target{};
  if (!host || enet_address_set_host(&target, address.host.c_str()) != 0) {
    if (host) enet_host_destroy(host);
    post({RoomLinkEvent::Kind::disconnected, {}, ::room::DisconnectReason::none, true});
    return;
  }
  host->maximumPacketSize = ::room::kMaxEnetPacketBytes;
  target.port = address.port;
  ENetPeer* peer = enet_host_connect(host, &target, ::room::kChannelCount, 0);
  enet_peer_timeout(peer, 0, kTimeoutMinimumMs, kTimeoutMaximumMs);
  bool connected = false;
  bool ended = false;
  std::vector<Outgoing> sending;
  while (!stop_.load() && !ended) {
    {
      std::lock_guard lock(mutex_);
      // Until the connection stands, messages wait in the outbox in their order. The swap keeps
      // the lock short.
      if (connected) sending.swap(outbox_);
    }
    for (Outgoing& o : sending) {
      // Stream values may be lost and are not sent again, even when split into fragments; other
      // messages are resent until they arrive.
      ENetPacket* packet =
          enet_packet_create(o.bytes.data(), o.bytes.size(), o.stream ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT : ENET_PACKET_FLAG_RELIABLE);
      // ENet takes over the packet only when the send succeeds.
      if (enet_peer_send(peer, o.stream ? ::room::kStreamChannel : ::room::kReliableChannel, packet) != 0)
        enet_packet_destroy(packet);
    }
    sending.clear();
    ENetEvent event;
    // The wait of up to 1 ms paces the loop; further events are then drained without waiting.
    int got = enet_host_service(host, &event, 1);
    while (got > 0) {
      switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
          connected = true;
          post({RoomLinkEvent::Kind::connected});
          break;
        case ENET_EVENT_TYPE_RECEIVE:
          post({RoomLinkEvent::Kind::received, ::room::Bytes(event.packet->data, event.packet->data + event.packet->dataLength)});
          enet_packet_destroy(event.packet);
          break;
        case ENET_EVENT_TYPE_DISCONNECT:
          // An end before any connect event, such as a timed-out attempt, is marked unreachable.
          post({RoomLinkEvent::Kind::disconnected, {}, ::room::DisconnectReason(event.data), !connected});
          ended = true;
          break;
        case ENET_EVENT_TYPE_NONE: break;
      }
      if (ended) break;
      got = enet_host_check_events(host, &event);
    }
    if (connected) rtt_ = int(peer->roundTripTime);
  }
  if (!ended && connected) {
    // A polite goodbye, so the server frees the room at once; it is not waited for long.
    enet_peer_disconnect(peer, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    ENetEvent event;
    // The goodbye leaves only while the host is serviced, so stop() can block for about 300 ms. No
    // event is posted for it.
    while (std::chrono::steady_clock::now() < deadline) {
      const int got = enet_host_service(host, &event, 10);
      if (got > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (got > 0 && event.type == ENET_EVENT_TYPE_DISCONNECT) break;
      if (got < 0) break;
    }
  }
  enet_host_destroy(host);
}

}  // namespace eng::net
