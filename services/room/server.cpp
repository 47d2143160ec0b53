/*
 * Runs the ENet host and connects it to the room rules. serviceOnce pulls events and passes each
 * to Impl::handle, which numbers connections, rate-checks and decodes packets, and calls
 * RoomService; answers come back through the Outbox methods and wait on the ENet peer for the
 * flush that ends the turn. There are no locks, so apart from the atomic stop flag everything
 * belongs on one thread. Without a successful open, serviceOnce and shutdown return at once.
 */
#include "services/room/server.h"

#include <enet/enet.h>

#include <chrono>
#include <map>

#include "services/room/enet_init.h"
#include "services/room/protocol.h"
#include "services/room/room_service.h"
#include "services/room/socket_buffers.h"

namespace room {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kListPushInterval = std::chrono::milliseconds(1000);

std::string addressText(const ENetAddress& address) {
  char ip[64] = "?";
  enet_address_get_host_ip(&address, ip, sizeof ip);
  return std::string(ip) + ":" + std::to_string(address.port);
}

}  // namespace

struct Server::Impl final : Outbox {
  struct Traffic {
    Clock::time_point windowStart{};
    int messages = 0;
    Clock::time_point lastFloodLine{};
  };

  ServerOptions options;
  ENetHost* host = nullptr;
  RoomService rooms;
  std::map<PeerId, ENetPeer*> peers;
  std::map<PeerId, Traffic> traffic;
  // Starts at 1 because RoomService uses 0 for nobody when it leaves out a receiver.
  PeerId nextId = 1;
  Clock::time_point lastListPush{};

  explicit Impl(ServerOptions o) : options(std::move(o)), rooms(*this, [this](const std::string& line) { log(line); }) {
    // Calling an empty std::function throws, so a missing log becomes one that does nothing.
    if (!options.log) options.log = [](const std::string&) {};
  }
  ~Impl() override {
    if (host) enet_host_destroy(host);
  }

  void log(const std::string& line) { options.log(line); }

  // The pointer field holds the id itself, not an address, so it must not be dereferenced or
  // freed.
  static PeerId idOf(ENetPeer* peer) { return PeerId(reinterpret_cast<std::uintptr_t>(peer->data)); }

  void send(PeerId id, const Message& message) override {
    auto it = peers.find(id);
    // Reached when a peer disconnects while in a room: handle removes it here first, and
    // RoomService then still sends it the left and lobby messages.
    if (it == peers.end()) return;
    const Bytes bytes = encode(message);
    const bool streamed = message.type == Type::streamed;
    // Without the unreliable-fragment flag, ENet would send a stream value too big for one
    // datagram as reliable fragments, and a lost piece would hold up later ones.
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(),
                                             streamed ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT : ENET_PACKET_FLAG_RELIABLE);
    // ENet takes the packet over only on success; after a failure it is still the caller's to
    // destroy.
    if (enet_peer_send(it->second, streamed ? kStreamChannel : kReliableChannel, packet) != 0)
      enet_packet_destroy(packet);
  }

  void disconnect(PeerId id, DisconnectReason reason) override {
    auto it = peers.find(id);
    // The later variant lets messages already queued go out first.
    if (it != peers.end()) enet_peer_disconnect_later(it->second, std::uint32_t(reason));
  }

  // False when the peer sends more than it may this second; says so once a second.
  bool withinRate(PeerId id, ENetPeer* peer) {
    // A window starts with the first message after the last one ran out. With the limit at 200,
    // messages 1 to 200 pass and those from the 201st on are dropped until the window is a second
    // old.
    Traffic& t = traffic[id];
    const auto now = Clock::now();
    if (now - t.windowStart >= std::chrono::seconds(1)) {
      t.windowStart = now;
      t.messages = 0;
    }
    if (++t.messages <= options.messagesPerSecond) return true;
    if (now - t.lastFloodLine >= std::chrono::seconds(1)) {
      t.lastFloodLine = now;
      log("dropped " + addressText(peer->address) + ": more than " + std::to_string(options.messagesPerSecond) +
          " messages a second");
    }
    return false;
  }

  void received(ENetPeer* peer, const ENetPacket& packet) {
    const PeerId id = idOf(peer);
    if (!withinRate(id, peer)) return;
    std::string error;
    const auto message = decode({packet.data, packet.dataLength}, error);
    if (message) error = rooms.handle(id, *message);
    if (!error.empty()) log("dropped " + addressText(peer->address) + ": " + error);
  }

  void handle(ENetEvent& event) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        const PeerId id = nextId++;
        event.peer->data = reinterpret_cast<void*>(std::uintptr_t(id));
        peers[id] = event.peer;
        rooms.connected(id, addressText(event.peer->address));
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE:
        received(event.peer, *event.packet);
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT: {
        const PeerId id = idOf(event.peer);
        peers.erase(id);
        traffic.erase(id);
        rooms.disconnected(id);
        break;
      }
      case ENET_EVENT_TYPE_NONE: break;
    }
  }
};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
Server::~Server() = default;

bool Server::open(std::string& error) {
  if (!initEnet(error)) return false;
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, impl_->options.host.c_str()) != 0 &&
      enet_address_set_host(&address, impl_->options.host.c_str()) != 0) {
    error = "unknown host " + impl_->options.host;
    return false;
  }
  address.port = impl_->options.port;
  impl_->host = enet_host_create(&address, impl_->options.maxPeers, kChannelCount, 0, 0);
  if (!impl_->host) {
    error = "cannot listen on " + impl_->options.host + ":" + std::to_string(impl_->options.port) +
            " (the port is taken or the address is not this machine's)";
    return false;
  }
  impl_->host->maximumPacketSize = kMaxEnetPacketBytes;
  // With a kernel limit of 212992 bytes, for example, 425984 come back and the log says 416 KB. A
  // failed query returns 0 and is logged the same way.
  const std::size_t granted = widenSocketBuffers(*impl_->host);
  // Linux grants twice the size set, up to twice its limit: less than asked means it capped it.
  if (granted < kBusyHostSocketBytes)
    impl_->log("socket buffer capped at " + std::to_string(granted / 1024) +
               " KB by the kernel (net.core.rmem_max): a busy server may lose datagrams");
  impl_->log("listening on " + impl_->options.host + ":" + std::to_string(port()));
  return true;
}

std::uint16_t Server::port() const {
  if (!impl_->host) return 0;
  ENetAddress bound{};
  if (enet_socket_get_address(impl_->host->socket, &bound) != 0) return impl_->options.port;
  return bound.port;
}

void Server::serviceOnce(int timeoutMs) {
  if (!impl_->host) return;
  ENetEvent event;
  int got = enet_host_service(impl_->host, &event, enet_uint32(timeoutMs));
  // Only the first call waits and does network work. enet_host_check_events just hands out events
  // already queued, so the loop ends once that batch is used up.
  while (got > 0) {
    impl_->handle(event);
    got = enet_host_check_events(impl_->host, &event);
  }
  // Lists go out a few times a second at most: a lobby of thousands would otherwise get a list
  // for every room made or left.
  const auto now = Clock::now();
  if (now - impl_->lastListPush >= kListPushInterval) {
    impl_->lastListPush = now;
    impl_->rooms.pushRoomLists();
  }
  enet_host_flush(impl_->host);
}

void Server::run(const std::atomic<bool>& stop) {
  while (!stop.load()) serviceOnce(5);
  shutdown();
}

void Server::shutdown() {
  if (!impl_->host) return;
  if (!impl_->peers.empty()) impl_->log("disconnecting " + std::to_string(impl_->peers.size()) + " peers: shutting down");
  // Unlike the later variant in disconnect, this drops what is still queued for the peer.
  for (auto& [id, peer] : impl_->peers) enet_peer_disconnect(peer, std::uint32_t(DisconnectReason::serverShutdown));
  const auto deadline = Clock::now() + std::chrono::seconds(1);
  ENetEvent event;
  // Each answer arrives as a disconnect event, and handle then removes that peer from the map,
  // which can end the wait early.
  while (!impl_->peers.empty() && Clock::now() < deadline) {
    if (enet_host_service(impl_->host, &event, 10) > 0) impl_->handle(event);
  }
  // Whoever did not answer in time is cut off; the reason was already on its way.
  for (auto& [id, peer] : impl_->peers) enet_peer_reset(peer);
  impl_->peers.clear();
  enet_host_flush(impl_->host);
  enet_host_destroy(impl_->host);
  // Keeps Impl's destructor from destroying the host a second time.
  impl_->host = nullptr;
  impl_->log("stopped");
}

}  // namespace room
