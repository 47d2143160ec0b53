#pragma once
// The rules of the room service, apart from the network: who is in which lobby and room, who is
// master, who may do what, and what each player is told. The ENet server feeds it decoded
// messages and carries out what it asks through an Outbox.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/room/protocol.h"

namespace room {

using PeerId = std::uint32_t;

class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void send(PeerId peer, const Message& message) = 0;
  virtual void disconnect(PeerId peer, DisconnectReason reason) = 0;
};

class RoomService {
 public:
  using Log = std::function<void(const std::string&)>;
  RoomService(Outbox& outbox, Log log);
  ~RoomService();

  void connected(PeerId peer, std::string address);
  void disconnected(PeerId peer);
  // Carries out one message; returns why it was dropped, or an empty text when it was not.
  std::string handle(PeerId peer, const Message& message);
  // Sends the room list to the lobby of every game version whose rooms changed.
  void pushRoomLists();

  std::size_t roomCount() const { return rooms_.size(); }

 private:
  struct Room;
  struct Peer {
    std::string address;
    bool greeted = false;
    std::string gameVersion;
    Room* room = nullptr;
    std::uint8_t actor = 0;
  };
  struct Object {
    ObjectEntry entry;
    PeerId owner = 0;
  };
  struct Room {
    std::string name;
    std::string gameVersion;
    std::uint8_t maxPlayers = kMaxRoomPlayers;
    bool open = true;
    std::vector<PeerId> members;  // in joining order
    PeerId master = 0;
    std::uint8_t nextActor = 1;
    std::vector<Object> objects;
  };
  using RoomKey = std::pair<std::string, std::string>;  // game version, room name

  std::string hello(PeerId id, Peer& peer, const Message& m);
  std::string create(PeerId id, Peer& peer, const Message& m);
  std::string joinRandom(PeerId id, Peer& peer);
  std::string joinNamed(PeerId id, Peer& peer, const Message& m);
  std::string setOpen(PeerId id, Peer& peer, const Message& m);
  std::string call(PeerId id, Peer& peer, const Message& m);
  std::string createObject(PeerId id, Peer& peer, const Message& m);
  std::string stream(PeerId id, Peer& peer, const Message& m);

  void enter(PeerId id, Peer& peer, Room& room);
  // Takes the peer out of its room: its objects go, a new master is chosen, an empty room closes.
  void leave(PeerId id, Peer& peer);
  void refuse(PeerId id, Type request, std::string reason);
  void sendRoomList(PeerId id, const std::string& gameVersion);
  void sendToRoom(const Room& room, const Message& m, PeerId except = 0);
  std::uint8_t actorOf(PeerId id) const;

  Outbox& outbox_;
  Log log_;
  std::map<PeerId, Peer> peers_;
  std::map<RoomKey, std::unique_ptr<Room>> rooms_;
  std::set<std::string> changedVersions_;
  std::uint64_t roomsNamed_ = 0;
};

}  // namespace room
