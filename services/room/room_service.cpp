/*
 * Applies the lobby and room rules to decoded messages and answers through the Outbox. A peer must
 * say hello first and is then either in the lobby or in one room. handle passes each message to a
 * method that returns a drop reason, while a request merely turned down gets a refused message and
 * an empty text. Only enter and leave change membership, keeping the peer's room pointer and the
 * member list in step; changed game versions collect until pushRoomLists updates their lobbies.
 */
#include "services/room/room_service.h"

#include <algorithm>

namespace room {
namespace {
// More than a lobby shows, and small enough to send to a big lobby a few times a second.
constexpr std::size_t kListedRooms = 100;
// A player's objects have view numbers of its own range, so peers never pick the same one.
constexpr std::uint16_t kViewsPerActor = 1000;
}  // namespace

RoomService::RoomService(Outbox& outbox, Log log) : outbox_(outbox), log_(std::move(log)) {}
RoomService::~RoomService() = default;

void RoomService::connected(PeerId peer, std::string address) {
  log_(address + " connected");
  peers_[peer].address = std::move(address);
}

// The peer leaves its room before its record goes, because leave still needs the address and
// player number. The server has already forgotten the id, so leave's messages to it are discarded.
void RoomService::disconnected(PeerId id) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return;
  leave(id, it->second);
  log_(it->second.address + " disconnected");
  peers_.erase(it);
}

std::string RoomService::handle(PeerId id, const Message& m) {
  auto it = peers_.find(id);
  if (it == peers_.end()) return "message from an unknown peer";
  Peer& peer = it->second;
  if (m.type == Type::hello) return hello(id, peer, m);
  if (!peer.greeted) return "message before the hello";
  switch (m.type) {
    case Type::createRoom: return create(id, peer, m);
    case Type::joinRandom: return joinRandom(id, peer);
    case Type::joinRoom: return joinNamed(id, peer, m);
    case Type::leaveRoom:
      if (!peer.room) return "leave from a player in no room";
      leave(id, peer);
      return {};
    case Type::setOpen: return setOpen(id, peer, m);
    case Type::call: return call(id, peer, m);
    case Type::createObject: return createObject(id, peer, m);
    case Type::stream: return stream(id, peer, m);
    case Type::ping: {
      Message pong;
      pong.type = Type::pong;
      pong.token = m.token;
      outbox_.send(id, pong);
      return {};
    }
    default: return "a server's message sent to the server";
  }
}

std::string RoomService::hello(PeerId id, Peer& peer, const Message& m) {
  if (peer.greeted) return "second hello";
  if (m.version != kProtocolVersion) {
    log_(peer.address + " speaks protocol " + std::to_string(m.version) + ", not " +
         std::to_string(kProtocolVersion) + ": disconnected");
    // The line above already logs this, so the returned text is empty. greeted stays false, and
    // handle drops whatever else arrives before the connection closes.
    outbox_.disconnect(id, DisconnectReason::protocolMismatch);
    return {};
  }
  peer.greeted = true;
  peer.gameVersion = m.text;
  log_(peer.address + " hello, game " + m.text);
  Message welcome;
  welcome.type = Type::welcome;
  welcome.version = kProtocolVersion;
  outbox_.send(id, welcome);
  // The lobby is entered on its own: a greeted player in no room is in the lobby.
  Message lobby;
  lobby.type = Type::lobby;
  outbox_.send(id, lobby);
  sendRoomList(id, peer.gameVersion);
  return {};
}

std::string RoomService::create(PeerId id, Peer& peer, const Message& m) {
  if (peer.room) {
    refuse(id, Type::createRoom, "already in a room");
    return {};
  }
  std::string name = m.text;
  if (name.empty()) {
    // The counter is shared by all game versions and goes up before use. If a player has already
    // taken room-1, the loop moves on to room-2.
    do name = "room-" + std::to_string(++roomsNamed_);
    while (rooms_.count({peer.gameVersion, name}));
  } else if (rooms_.count({peer.gameVersion, name})) {
    refuse(id, Type::createRoom, "a room named " + name + " exists");
    return {};
  }
  auto room = std::make_unique<Room>();
  room->name = name;
  room->gameVersion = peer.gameVersion;
  // 0 and anything above kMaxRoomPlayers become 2, while 1 and 2 are kept.
  room->maxPlayers = (m.maxPlayers == 0 || m.maxPlayers > kMaxRoomPlayers) ? kMaxRoomPlayers : m.maxPlayers;
  // The master has to be set before enter, which reports the master's number to the player it lets
  // in.
  room->master = id;
  // Taken before the pointer moves into the map. The Room keeps its address there, so this
  // reference and the peers' room pointers stay valid until the room is erased.
  Room& made = *room;
  rooms_[{peer.gameVersion, name}] = std::move(room);
  log_(peer.address + " created room " + name);
  enter(id, peer, made);
  return {};
}

std::string RoomService::joinRandom(PeerId id, Peer& peer) {
  if (peer.room) {
    refuse(id, Type::joinRandom, "already in a room");
    return {};
  }
  // Rooms are tried in key order, so the first fitting name in text order wins, not the oldest
  // room: room-10 comes before room-2.
  for (auto& [key, room] : rooms_)
    if (key.first == peer.gameVersion && room->open && room->members.size() < room->maxPlayers) {
      enter(id, peer, *room);
      return {};
    }
  refuse(id, Type::joinRandom, "random join failed");
  return {};
}

std::string RoomService::joinNamed(PeerId id, Peer& peer, const Message& m) {
  if (peer.room) {
    refuse(id, Type::joinRoom, "already in a room");
    return {};
  }
  auto it = rooms_.find({peer.gameVersion, m.text});
  // Full is checked before closed, so a room that is both is reported as full.
  if (it == rooms_.end())
    refuse(id, Type::joinRoom, "no room named " + m.text);
  else if (it->second->members.size() >= it->second->maxPlayers)
    refuse(id, Type::joinRoom, "room " + m.text + " is full");
  else if (!it->second->open)
    refuse(id, Type::joinRoom, "room " + m.text + " is closed");
  else
    enter(id, peer, *it->second);
  return {};
}

std::string RoomService::setOpen(PeerId id, Peer& peer, const Message& m) {
  if (!peer.room) return "open flag from a player in no room";
  if (peer.room->master != id) return "master-only operation from a non-master";
  if (peer.room->open == m.open) return {};
  peer.room->open = m.open;
  changedVersions_.insert(peer.gameVersion);
  Message note;
  note.type = Type::roomOpen;
  note.open = m.open;
  sendToRoom(*peer.room, note);
  return {};
}

// The actor number and the master flag come from the server's own records, not from the sender's
// message.
std::string RoomService::call(PeerId id, Peer& peer, const Message& m) {
  if (!peer.room) return "call from a player in no room";
  Room& room = *peer.room;
  Message relayed;
  relayed.type = Type::called;
  relayed.actor = peer.actor;
  relayed.master = room.master == id ? 1 : 0;
  relayed.view = m.view;
  relayed.text = m.text;
  relayed.args = m.args;
  switch (m.target) {
    case Target::all: sendToRoom(room, relayed); break;
    case Target::others: sendToRoom(room, relayed, id); break;
    case Target::master: outbox_.send(room.master, relayed); break;
  }
  return {};
}

std::string RoomService::createObject(PeerId id, Peer& peer, const Message& m) {
  if (!peer.room) return "object from a player in no room";
  Room& room = *peer.room;
  // Integer division gives the player number a view belongs to: 1000 to 1999 are player 1's, so
  // view 2005 from player 1 is dropped.
  if (m.view / kViewsPerActor != peer.actor)
    return "view " + std::to_string(m.view) + " is outside player " + std::to_string(peer.actor) + "'s range";
  for (const Object& o : room.objects)
    if (o.entry.view == m.view) return "view " + std::to_string(m.view) + " exists";
  room.objects.push_back({{m.view, peer.actor, m.text}, id});
  Message made;
  made.type = Type::objectCreated;
  made.view = m.view;
  made.actor = peer.actor;
  made.text = m.text;
  sendToRoom(room, made);
  return {};
}

std::string RoomService::stream(PeerId id, Peer& peer, const Message& m) {
  if (!peer.room) return "stream from a player in no room";
  const auto& objects = peer.room->objects;
  const bool owns = std::any_of(objects.begin(), objects.end(),
                                [&](const Object& o) { return o.entry.view == m.view && o.owner == id; });
  if (!owns) return "stream value for view " + std::to_string(m.view) + ", which it does not own";
  Message relayed;
  relayed.type = Type::streamed;
  relayed.view = m.view;
  relayed.actor = peer.actor;
  relayed.payload = m.payload;
  sendToRoom(*peer.room, relayed, id);
  return {};
}

// The number is given out before the joined message is built, since the player list and the
// master's number are read back from peers_. Numbers are not handed back on leaving: if player 2
// leaves, the next to arrive is player 3.
void RoomService::enter(PeerId id, Peer& peer, Room& room) {
  peer.room = &room;
  peer.actor = room.nextActor++;
  room.members.push_back(id);
  changedVersions_.insert(room.gameVersion);
  if (room.members.size() > 1) log_(peer.address + " joined room " + room.name);

  Message joined;
  joined.type = Type::joined;
  joined.text = room.name;
  joined.actor = peer.actor;
  joined.master = actorOf(room.master);
  joined.maxPlayers = room.maxPlayers;
  joined.open = room.open;
  for (PeerId member : room.members) joined.players.push_back(peers_[member].actor);
  for (const Object& o : room.objects) joined.objects.push_back(o.entry);
  outbox_.send(id, joined);

  Message arrival;
  arrival.type = Type::playerJoined;
  arrival.actor = peer.actor;
  sendToRoom(room, arrival, id);
}

void RoomService::leave(PeerId id, Peer& peer) {
  if (!peer.room) return;
  Room& room = *peer.room;
  peer.room = nullptr;
  // Taken off the member list first, so the destroyed objects and the departure are announced just
  // to those who stay.
  room.members.erase(std::remove(room.members.begin(), room.members.end(), id), room.members.end());
  changedVersions_.insert(room.gameVersion);
  log_(peer.address + " left room " + room.name);

  for (auto it = room.objects.begin(); it != room.objects.end();) {
    if (it->owner != id) {
      ++it;
      continue;
    }
    Message gone;
    gone.type = Type::objectDestroyed;
    gone.view = it->entry.view;
    sendToRoom(room, gone);
    it = room.objects.erase(it);
  }
  if (room.members.empty()) {
    log_("room " + room.name + " closed");
    // This destroys the Room, so room must not be used past this point. The key is a temporary
    // with its own copies of both texts.
    rooms_.erase({room.gameVersion, room.name});
  } else {
    // The member who has been there longest takes over before the departure message is filled in,
    // so that it carries the new number: when player 1 leaves player 2 behind, it says actor 1,
    // master 2.
    if (room.master == id) room.master = room.members.front();
    Message departure;
    departure.type = Type::playerLeft;
    departure.actor = peer.actor;
    departure.master = actorOf(room.master);
    sendToRoom(room, departure);
  }
  peer.actor = 0;

  Message left;
  left.type = Type::left;
  outbox_.send(id, left);
  Message lobby;
  lobby.type = Type::lobby;
  outbox_.send(id, lobby);
  sendRoomList(id, peer.gameVersion);
}

// Cuts the reason to kMaxNameBytes: "no room named " is 14 bytes, so a 64-byte name loses its last
// 14.
void RoomService::refuse(PeerId id, Type request, std::string reason) {
  Message refusal;
  refusal.type = Type::refused;
  refusal.refusedType = request;
  refusal.text = reason.substr(0, kMaxNameBytes);
  outbox_.send(id, refusal);
}

void RoomService::sendRoomList(PeerId id, const std::string& gameVersion) {
  Message list;
  list.type = Type::roomList;
  for (const auto& [key, room] : rooms_) {
    if (key.first != gameVersion) continue;
    if (list.rooms.size() == kListedRooms) break;
    list.rooms.push_back({room->name, std::uint8_t(room->members.size()), room->maxPlayers, room->open});
  }
  outbox_.send(id, list);
}

// Ten rooms made between two calls cost each waiting player one list, not ten. Players in a room
// are skipped, since leave sends them a fresh list when they return.
void RoomService::pushRoomLists() {
  if (changedVersions_.empty()) return;
  for (const auto& [id, peer] : peers_)
    if (peer.greeted && !peer.room && changedVersions_.count(peer.gameVersion)) sendRoomList(id, peer.gameVersion);
  changedVersions_.clear();
}

// The default of 0 for except leaves nobody out, as the server numbers its connections from 1.
void RoomService::sendToRoom(const Room& room, const Message& m, PeerId except) {
  for (PeerId member : room.members)
    if (member != except) outbox_.send(member, m);
}

std::uint8_t RoomService::actorOf(PeerId id) const {
  auto it = peers_.find(id);
  return it == peers_.end() ? 0 : it->second.actor;
}

}  // namespace room
