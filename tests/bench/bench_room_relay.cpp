// The room server under the load of 1000 races: every player streams 2 KB ten times a second and
// calls one procedure a second on the other. Printed: how long a call takes from one player
// through the server to the other (p50, p99), beside a bare ENet echo server under the same
// load measured in the same run, the baseline. Nothing may be lost on the reliable channel: a call
// still missing 5 s after the load stops is counted lost, and so are the peers ENet gave up on and
// what the server refused. Also printed: how busy each server's thread was while measured.
// Takes the Google Benchmark flags the bench loop passes and ignores them.
#include <enet/enet.h>
#include <pthread.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services/room/enet_init.h"
#include "services/room/protocol.h"
#include "services/room/server.h"
#include "services/room/socket_buffers.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRooms = 1000;
constexpr int kClientThreads = 4;
constexpr int kPlayersPerThread = 2 * kRooms / kClientThreads;
constexpr std::size_t kStreamBytes = 2048;
constexpr auto kStreamEvery = 100ms;
constexpr auto kCallEvery = 1000ms;
constexpr auto kMeasureFor = 4s;
constexpr auto kDrainFor = 5s;
constexpr int kConnectsPerStep = 5;

// CPU time a thread has used, in seconds, read from any thread.
double cpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::int64_t nowNs() { return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count(); }

void pinTo(int cpu) {
  if (std::thread::hardware_concurrency() <= 2) return;
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

struct Latencies {
  std::mutex mutex;
  std::vector<double> ms;
  std::atomic<long> sent{0}, received{0};
  // Peers that ENet gave up on: what they had in flight never arrives.
  std::atomic<long> disconnected{0};
  void add(double v) {
    std::lock_guard lock(mutex);
    ms.push_back(v);
  }
  double percentile(double p) {
    if (ms.empty()) return -1;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, std::size_t(p * double(ms.size())))];
  }
};

ENetPacket* packetOf(const room::Bytes& bytes, bool reliable) {
  return enet_packet_create(bytes.data(), bytes.size(),
                            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
}

// One thread's players: a client host with many peers to the same server.
class Players {
 public:
  Players(std::uint16_t port, bool relay, Latencies& latencies) : relay_(relay), latencies_(latencies) {
    host_ = enet_host_create(nullptr, kPlayersPerThread, room::kChannelCount, 0, 0);
    host_->maximumPacketSize = room::kMaxEnetPacketBytes;
    room::widenSocketBuffers(*host_);
    enet_address_set_host_ip(&address_, "127.0.0.1");
    address_.port = port;
    players_.resize(kPlayersPerThread);
  }
  ~Players() { enet_host_destroy(host_); }

  // Connects, and for the relay greets and pairs the players into rooms; true when all are set.
  bool setUp(const std::string& tag) {
    const auto deadline = Clock::now() + 30s;
    std::size_t connecting = 0;
    while (Clock::now() < deadline) {
      // A few connections at a time: a burst of hundreds makes ENet back off for seconds.
      for (int n = 0; n < kConnectsPerStep && connecting < players_.size(); ++n, ++connecting) {
        Player& p = players_[connecting];
        p.peer = enet_host_connect(host_, &address_, room::kChannelCount, 0);
        p.peer->data = reinterpret_cast<void*>(std::intptr_t(connecting));
      }
      service(1);
      const bool ready = std::all_of(players_.begin(), players_.end(), [&](const Player& p) {
        return relay_ ? p.viewMade : p.connected;
      });
      if (ready) return true;
      for (std::size_t i = 0; i < players_.size(); ++i) advanceSetUp(i, tag);
    }
    return false;
  }

  void run(std::atomic<bool>& stop) {
    const auto start = Clock::now();
    for (std::size_t i = 0; i < players_.size(); ++i) {
      // Spread over the intervals, as real players would be.
      players_[i].nextStream = start + kStreamEvery * i / players_.size();
      players_[i].nextCall = start + kCallEvery * i / players_.size();
    }
    while (!stop.load()) {
      const auto now = Clock::now();
      for (Player& p : players_) {
        if (now >= p.nextStream) {
          p.nextStream += kStreamEvery;
          enet_peer_send(p.peer, room::kStreamChannel, packetOf(p.stream, false));
        }
        if (now >= p.nextCall) {
          p.nextCall += kCallEvery;
          latencies_.sent++;
          enet_peer_send(p.peer, room::kReliableChannel, packetOf(timedCall(p), true));
        }
      }
      service(0);
      std::this_thread::sleep_for(200us);
    }
  }

  // Lets what is in flight arrive, until `done` or the time is up.
  void drain(std::chrono::milliseconds time, const std::function<bool()>& done = {}) {
    const auto end = Clock::now() + time;
    while (Clock::now() < end && !(done && done())) service(1);
  }

 private:
  struct Player {
    ENetPeer* peer = nullptr;
    bool connected = false, greeted = false, asked = false, inRoom = false, viewMade = false;
    int actor = 0;
    room::Bytes stream;
    Clock::time_point nextStream, nextCall;
  };

  room::Bytes timedCall(const Player& p) const {
    if (!relay_) {
      room::Bytes b(9, 0);
      b[0] = 1;
      const std::int64_t t = nowNs();
      std::memcpy(&b[1], &t, 8);
      return b;
    }
    room::Message m;
    m.type = room::Type::call;
    m.view = 1;
    m.target = room::Target::others;
    m.text = "Timed";
    m.args = {std::to_string(nowNs())};
    (void)p;
    return room::encode(m);
  }

  void send(Player& p, const room::Message& m) { enet_peer_send(p.peer, room::kReliableChannel, packetOf(room::encode(m), true)); }

  void advanceSetUp(std::size_t i, const std::string& tag) {
    Player& p = players_[i];
    if (!p.connected) return;
    if (!relay_) {
      p.stream.assign(kStreamBytes, 7);
      p.stream[0] = 0;
      return;
    }
    if (!p.greeted) {
      room::Message hello;
      hello.type = room::Type::hello;
      hello.version = room::kProtocolVersion;
      hello.text = "bench";
      send(p, hello);
      p.greeted = true;
      return;
    }
    // Even players make "TAG-i"; the odd one after it joins once the room exists.
    const bool creator = i % 2 == 0;
    if (!p.asked && (creator || players_[i - 1].inRoom)) {
      room::Message m;
      m.type = creator ? room::Type::createRoom : room::Type::joinRoom;
      m.text = tag + "-" + std::to_string(creator ? i : i - 1);
      m.maxPlayers = 2;
      send(p, m);
      p.asked = true;
    }
  }

  void received(Player& p, const room::Bytes& bytes) {
    std::string error;
    auto m = room::decode(bytes, error);
    if (!m) return;
    switch (m->type) {
      case room::Type::joined: {
        p.inRoom = true;
        p.actor = m->actor;
        room::Message create;
        create.type = room::Type::createObject;
        create.view = std::uint16_t(p.actor * 1000 + 1);
        create.text = "PreSyncServer";
        send(p, create);
        room::Message value;
        value.type = room::Type::stream;
        value.view = create.view;
        value.payload.assign(kStreamBytes - 12, 7);
        p.stream = room::encode(value);
        break;
      }
      case room::Type::objectCreated:
        if (m->actor == p.actor) p.viewMade = true;
        break;
      case room::Type::called:
        if (!m->args.empty())
          if (const auto* sent = std::get_if<std::string>(&m->args[0])) {
            latencies_.received++;
            latencies_.add(double(nowNs() - std::stoll(*sent)) / 1e6);
          }
        break;
      default: break;
    }
  }

  void service(int timeoutMs) {
    ENetEvent event;
    int got = enet_host_service(host_, &event, enet_uint32(timeoutMs));
    while (got > 0) {
      Player& p = players_[std::size_t(reinterpret_cast<std::intptr_t>(event.peer->data))];
      if (event.type == ENET_EVENT_TYPE_CONNECT) p.connected = true;
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        p.connected = false;
        latencies_.disconnected++;
      }
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        if (relay_) {
          received(p, room::Bytes(event.packet->data, event.packet->data + event.packet->dataLength));
        } else if (event.packet->dataLength == 9 && event.packet->data[0] == 1) {
          std::int64_t t = 0;
          std::memcpy(&t, event.packet->data + 1, 8);
          latencies_.received++;
          latencies_.add(double(nowNs() - t) / 1e6);
        }
        enet_packet_destroy(event.packet);
      }
      got = enet_host_check_events(host_, &event);
    }
  }

  bool relay_;
  Latencies& latencies_;
  ENetHost* host_ = nullptr;
  ENetAddress address_{};
  std::vector<Player> players_;
};

// A bare ENet server that sends every packet back the way it came: the floor for the relay.
void echoServer(std::uint16_t& port, std::atomic<bool>& ready, std::atomic<bool>& stop) {
  pinTo(0);
  ENetAddress address{};
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = 0;
  ENetHost* host = enet_host_create(&address, 2 * kRooms + 10, room::kChannelCount, 0, 0);
  host->maximumPacketSize = room::kMaxEnetPacketBytes;
  room::widenSocketBuffers(*host);
  ENetAddress bound{};
  enet_socket_get_address(host->socket, &bound);
  port = bound.port;
  ready = true;
  while (!stop.load()) {
    ENetEvent event;
    int got = enet_host_service(host, &event, 5);
    while (got > 0) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        const bool reliable = event.packet->flags & ENET_PACKET_FLAG_RELIABLE;
        enet_peer_send(event.peer, event.channelID, packetOf(room::Bytes(event.packet->data, event.packet->data + event.packet->dataLength), reliable));
        enet_packet_destroy(event.packet);
      }
      got = enet_host_check_events(host, &event);
    }
    enet_host_flush(host);
  }
  enet_host_destroy(host);
}

struct Result {
  double p50 = -1, p99 = -1;
  long sent = 0, lost = 0, disconnected = 0;
  bool setUp = false;
  double serverBusy = 0;  // share of the measured time the server's thread was on a core
};

Result measure(std::uint16_t port, bool relay, std::thread& server) {
  clockid_t serverClock{};
  pthread_getcpuclockid(server.native_handle(), &serverClock);
  Latencies latencies;
  std::vector<std::unique_ptr<Players>> groups;
  for (int t = 0; t < kClientThreads; ++t) groups.push_back(std::make_unique<Players>(port, relay, latencies));
  std::atomic<bool> stop{false};
  std::atomic<int> ready{0};
  bool allSet = true;
  std::mutex setMutex;
  std::vector<std::thread> threads;
  for (int t = 0; t < kClientThreads; ++t)
    threads.emplace_back([&, t] {
      std::string tag = "t";
      tag += std::to_string(t);
      const bool ok = groups[t]->setUp(tag);
      {
        std::lock_guard lock(setMutex);
        allSet = allSet && ok;
      }
      ready++;
      while (ready.load() < kClientThreads) groups[t]->drain(1ms);
      groups[t]->run(stop);
      // A call still missing after seconds of quiet is lost, not late: ENet resends a lost
      // datagram within a few hundred milliseconds.
      groups[t]->drain(kDrainFor, [&] { return latencies.received.load() >= latencies.sent.load(); });
    });
  while (ready.load() < kClientThreads) std::this_thread::sleep_for(10ms);
  const double cpuBefore = cpuSeconds(serverClock);
  std::this_thread::sleep_for(kMeasureFor);
  const double serverBusy = (cpuSeconds(serverClock) - cpuBefore) / std::chrono::duration<double>(kMeasureFor).count();
  stop = true;
  for (auto& t : threads) t.join();
  Result r;
  r.setUp = allSet;
  r.p50 = latencies.percentile(0.50);
  r.p99 = latencies.percentile(0.99);
  r.sent = latencies.sent;
  r.lost = latencies.sent - latencies.received;
  r.disconnected = latencies.disconnected;
  r.serverBusy = serverBusy;
  return r;
}

}  // namespace

int main() {
  std::string error;
  if (!room::initEnet(error)) {
    std::fprintf(stderr, "bench_room_relay: %s\n", error.c_str());
    return 1;
  }
  // The relay: our server, pinned to one core.
  room::ServerOptions options;
  options.port = 0;
  options.maxPeers = 2 * kRooms + 10;
  // What the server refused: a call it drops is a call the bench counts as lost.
  std::atomic<long> serverDrops{0};
  std::mutex serverLogMutex;
  std::string firstDrop;
  options.log = [&](const std::string& line) {
    if (line.rfind("dropped", 0) != 0 && line.find("capped") == std::string::npos) return;
    std::lock_guard lock(serverLogMutex);
    if (serverDrops++ == 0) firstDrop = line;
  };
  room::Server server(options);
  if (!server.open(error)) {
    std::fprintf(stderr, "bench_room_relay: %s\n", error.c_str());
    return 1;
  }
  std::atomic<bool> stopServer{false};
  std::thread serving([&] {
    pinTo(0);
    server.run(stopServer);
  });
  const Result relay = measure(server.port(), true, serving);
  stopServer = true;
  serving.join();

  std::uint16_t echoPort = 0;
  std::atomic<bool> echoReady{false}, stopEcho{false};
  std::thread echo(echoServer, std::ref(echoPort), std::ref(echoReady), std::ref(stopEcho));
  while (!echoReady.load()) std::this_thread::sleep_for(1ms);
  const Result raw = measure(echoPort, false, echo);
  stopEcho = true;
  echo.join();

  std::printf("%d rooms: relay p50 %.2f ms, p99 %.2f ms; raw echo p99 %.2f ms (p99 ratio %.2f, target at most 2)\n",
              kRooms, relay.p50, relay.p99, raw.p99, raw.p99 > 0 ? relay.p99 / raw.p99 : 0.0);
  for (const auto& [name, r] : {std::pair{"relay", relay}, std::pair{"raw echo", raw}}) {
    std::printf("  %s: %ld reliable calls, %ld lost, %ld peers disconnected%s; its server on a core %.0f%% of the time\n",
                name, r.sent, r.lost, r.disconnected, r.setUp ? "" : ", not every player was set up in time",
                100 * r.serverBusy);
  }
  if (serverDrops != 0) std::printf("  the server logged %ld refusals or warnings, the first: %s\n", serverDrops.load(), firstDrop.c_str());
  return 0;
}
