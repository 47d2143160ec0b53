/*
 * Keeps the game's side of a room session in step with the server. Requests such as createRoom
 * check the state and send a message; the state moves on when the answer comes in through deliver,
 * which drains the link, decodes what arrived and passes it to handle. From there changes go to
 * the listeners, and calls and streams to the view with the matching number. Views and listeners
 * are held as bare pointers, so they have to be removed before they are destroyed. Incoming events
 * and outgoing streams both wait for deliver, so it has to be called regularly.
 */
#include "engine/net/room_connection.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace eng::net {
namespace {
using ::room::Message;
using ::room::Type;

constexpr auto kStreamInterval = std::chrono::milliseconds(50);  // 20 a second
// Views of objects made over the network: each player has a range of its own.
constexpr int kViewsPerActor = 1000;
}  // namespace

const char* toText(RoomState state) {
  switch (state) {
    case RoomState::offline: return "offline";
    case RoomState::connecting: return "connecting";
    case RoomState::lobby: return "lobby";
    case RoomState::room: return "room";
  }
  return "offline";
}

RoomConnection& roomConnection() {
  static RoomConnection connection;
  return connection;
}

void RoomConnection::setServer(std::optional<::room::Address> server) { server_ = std::move(server); }

// False without a server address or when a connection is already under way. True means just that
// the attempt began; the hello goes out once deliver sees the link connected.
bool RoomConnection::connect(std::string gameVersion) {
  if (!server_ || state_ != RoomState::offline) return false;
  gameVersion_ = std::move(gameVersion);
  state_ = RoomState::connecting;
  log::info("room: connecting to {}", ::room::toText(*server_));
  link_.start(*server_);
  return true;
}

// Ends the session on the spot: listeners hear onDisconnected before this returns, without waiting
// for deliver.
void RoomConnection::disconnect() {
  if (state_ == RoomState::offline) return;
  link_.stop();
  lost("disconnected");
}

// The second argument tells the link whether this is stream data or a message of another kind.
void RoomConnection::send(const Message& m) { link_.send(::room::encode(m), m.type == Type::stream); }

void RoomConnection::createRoom(const std::string& name, int maxPlayers) {
  if (state_ != RoomState::lobby) return;
  Message m;
  m.type = Type::createRoom;
  m.text = name;
  // The message holds the limit in one byte, so 300 is sent as 255 and -1 as 0.
  m.maxPlayers = std::uint8_t(std::clamp(maxPlayers, 0, 255));
  // Remembered until the answer, because the server replies with joined for created and joined
  // rooms alike.
  creating_ = true;
  send(m);
}

void RoomConnection::joinRandomRoom() {
  if (state_ != RoomState::lobby) return;
  Message m;
  m.type = Type::joinRandom;
  send(m);
}

void RoomConnection::joinRoom(const std::string& name) {
  if (state_ != RoomState::lobby) return;
  Message m;
  m.type = Type::joinRoom;
  m.text = name;
  send(m);
}

// The state stays at room until the server's left message arrives, and the network objects stay
// until then too.
void RoomConnection::leaveRoom() {
  if (state_ != RoomState::room) return;
  Message m;
  m.type = Type::leaveRoom;
  send(m);
}

void RoomConnection::setRoomOpen(bool open) {
  if (state_ != RoomState::room) return;
  Message m;
  m.type = Type::setOpen;
  m.open = open;
  // Set ahead of the server's answer, so the game sees its own change at once; a roomOpen message
  // later overwrites it.
  room_.open = open;
  send(m);
}

void RoomConnection::call(int view, ::room::Target target, const std::string& method, std::vector<::room::Arg> args) {
  if (state_ != RoomState::room) return;
  Message m;
  m.type = Type::call;
  m.view = std::uint16_t(view);
  m.target = target;
  m.text = method;
  m.args = std::move(args);
  send(m);
}

// Creates the object here at once and then tells the server. Returns null outside a room or when
// the template is unknown, and in both cases nothing is sent.
GameObject* RoomConnection::instantiate(const std::string& templateName, const glm::vec3& position,
                                        const glm::quat& rotation) {
  if (state_ != RoomState::room) return nullptr;
  const Template original = World::current().findTemplate(templateName);
  if (!original) {
    log::error("room: no template {} to create over the network", templateName);
    return nullptr;
  }
  // Player 3's first object gets 3 * 1000 + 1 = 3001 and the next 3002. The count restarts at 1 on
  // joining a room, and numbers stay distinct between players as long as one makes fewer than 1000
  // objects per stay.
  const int id = actor_ * kViewsPerActor + nextObject_++;
  GameObject* object = World::current().instantiate(original, position, rotation);
  NetworkView* view = object->getComponent<NetworkView>();
  if (!view) view = object->addComponent<NetworkView>();
  // The template's view may already have registered with the number it was saved with; this
  // replaces it with the network number and the owner.
  view->setNetworkIdentity(id, actor_);
  Message m;
  m.type = Type::createObject;
  m.view = std::uint16_t(id);
  m.text = templateName;
  send(m);
  return object;
}

void RoomConnection::addListener(RoomListener* listener) {
  // Adding a listener twice has no effect, so it hears an event once.
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void RoomConnection::removeListener(RoomListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void RoomConnection::registerView(NetworkView& view) {
  if (std::find(views_.begin(), views_.end(), &view) == views_.end()) views_.push_back(&view);
}

void RoomConnection::unregisterView(NetworkView& view) {
  views_.erase(std::remove(views_.begin(), views_.end(), &view), views_.end());
}

// Null when no registered view has the number, which the callers treat as an object that is not
// here. With duplicates the one registered first wins.
NetworkView* RoomConnection::view(int id) const {
  for (NetworkView* v : views_)
    if (v->viewID == id) return v;
  return nullptr;
}

template <class F>
void RoomConnection::notify(F&& event) {
  // A listener may come or go during an event; those gone are skipped.
  const std::vector<RoomListener*> listeners = listeners_;
  // Looking in the live list before the call protects against a listener that an earlier one
  // removed, and perhaps destroyed. One added meanwhile is not in the copy and waits for the next
  // event.
  for (RoomListener* l : listeners)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) event(*l);
}

void RoomConnection::deliver() {
  if (!link_.running()) return;
  std::vector<RoomLinkEvent> events;
  link_.take(events);
  for (RoomLinkEvent& e : events) {
    // A listener or behaviour run by an earlier event may have disconnected; the remaining events
    // belong to the session that ended.
    if (state_ == RoomState::offline) break;
    switch (e.kind) {
      case RoomLinkEvent::Kind::connected: {
        Message hello;
        hello.type = Type::hello;
        hello.version = ::room::kProtocolVersion;
        hello.text = gameVersion_;
        send(hello);
        break;
      }
      case RoomLinkEvent::Kind::disconnected:
        // The link stops before lost tells the listeners: one of them may connect again from
        // onDisconnected, and a stop after that would cut the new attempt.
        link_.stop();
        lost(e.unreachable ? "the room server at " + ::room::toText(*server_) + " does not answer"
                           : ::room::describe(e.reason));
        return;
      case RoomLinkEvent::Kind::received: {
        std::string error;
        const auto m = ::room::decode(e.bytes, error);
        if (!m)
          log::warning("room: the server sent a message that does not parse ({}); ignored", error);
        else
          handle(*m);
        break;
      }
    }
  }
  // Runs after the incoming events, so the room state it checks is the newest one.
  writeStreams();
}

void RoomConnection::handle(const Message& m) {
  switch (m.type) {
    case Type::welcome: log::info("room: connected to {}", ::room::toText(*server_)); break;
    case Type::lobby: {
      // The left case has already set the lobby state, so onJoinedLobby fires after leaving a room
      // as well as on first arrival. A lobby message that comes while still in the room clears it
      // without that event.
      const bool wasInRoom = state_ == RoomState::room;
      state_ = RoomState::lobby;
      room_ = {};
      players_.clear();
      if (!wasInRoom) notify([](RoomListener& l) { l.onJoinedLobby(); });
      break;
    }
    case Type::roomList: roomList_ = m.rooms; break;
    case Type::joined: {
      state_ = RoomState::room;
      actor_ = m.actor;
      master_ = m.master;
      room_ = {m.text, int(m.players.size()), m.maxPlayers, m.open};
      players_.assign(m.players.begin(), m.players.end());
      nextObject_ = 1;
      // Objects already in the room are built before the listeners are told, so onJoinedRoom can
      // count on finding them.
      for (const auto& entry : m.objects) createRemote(entry);
      log::info("room: in room {} as player {}", room_.name, actor_);
      // Reads and clears the flag in one step. The creator hears onCreatedRoom and then
      // onJoinedRoom; other players hear just the second.
      if (std::exchange(creating_, false)) notify([](RoomListener& l) { l.onCreatedRoom(); });
      notify([](RoomListener& l) { l.onJoinedRoom(); });
      break;
    }
    case Type::playerJoined:
      players_.push_back(m.actor);
      room_.players = int(players_.size());
      notify([&](RoomListener& l) { l.onPlayerEnteredRoom(m.actor); });
      break;
    case Type::playerLeft:
      // The leaver's objects are not touched here; they go when objectDestroyed messages name
      // them.
      players_.erase(std::remove(players_.begin(), players_.end(), int(m.actor)), players_.end());
      room_.players = int(players_.size());
      master_ = m.master;
      notify([&](RoomListener& l) { l.onPlayerLeftRoom(m.actor); });
      break;
    case Type::roomOpen: room_.open = m.open; break;
    case Type::left:
      // The lobby message that follows puts the state back.
      destroyNetworkObjects();
      actor_ = 0;
      // room_ still holds the old room at this point, since the lobby message is what clears it.
      log::info("room: left room {}", room_.name);
      state_ = RoomState::lobby;
      notify([](RoomListener& l) { l.onLeftRoom(); });
      break;
    case Type::refused: handleRefusal(m); break;
    case Type::called: {
      NetworkView* target = view(m.view);
      RoomCall call{m.text, m.args, m.actor, m.master == 1};
      if (!target)
        log::warning("room: call {} for view {}, which is not here", m.text, m.view);
      else if (!target->receive(call))
        log::warning("room: nothing on {} answers {}", target->gameObject().name(), m.text);
      break;
    }
    case Type::objectCreated:
      // The player's own object was already made by instantiate; building it again would leave two
      // with one number.
      if (m.actor != actor_) createRemote({m.view, m.actor, m.text});
      break;
    case Type::objectDestroyed:
      if (NetworkView* v = view(m.view)) World::current().destroy(&v->gameObject());
      break;
    case Type::streamed:
      if (NetworkView* v = view(m.view))
        if (RoomStreamObserver* observer = v->observed()) observer->readStream(m.payload);
      break;
    default: log::warning("room: the server sent a client's message (type {}); ignored", int(m.type));
  }
}

void RoomConnection::handleRefusal(const Message& m) {
  log::info("room: refused: {}", m.text);
  switch (m.refusedType) {
    case Type::createRoom:
      // Left set, the flag would make the next ordinary join report onCreatedRoom.
      creating_ = false;
      notify([&](RoomListener& l) { l.onCreateRoomFailed(m.text); });
      break;
    case Type::joinRandom: notify([&](RoomListener& l) { l.onJoinRandomFailed(m.text); }); break;
    case Type::joinRoom: notify([&](RoomListener& l) { l.onJoinRoomFailed(m.text); }); break;
    default: break;
  }
}

void RoomConnection::createRemote(const ::room::ObjectEntry& entry) {
  const Template original = World::current().findTemplate(entry.templateName);
  if (!original) {
    log::warning("room: player {} created {}, which this game does not have", entry.owner, entry.templateName);
    return;
  }
  // The createObject message carries a view number and a template name but no position, so the
  // object starts at the origin until something else moves it.
  GameObject* object = World::current().instantiate(original, glm::vec3(0.0f));
  NetworkView* v = object->getComponent<NetworkView>();
  if (!v) v = object->addComponent<NetworkView>();
  v->setNetworkIdentity(entry.view, entry.owner);
}

void RoomConnection::destroyNetworkObjects() {
  // Works on a copy because destroying an object makes its view unregister, which changes views_.
  // Views with owner 0 belong to the scene and stay.
  const std::vector<NetworkView*> views = views_;
  for (NetworkView* v : views)
    if (v->owner() != 0) World::current().destroy(&v->gameObject());
}

void RoomConnection::lost(const std::string& reason) {
  // Read before the reset below. The fields are cleared before the listeners are told, so a
  // listener that calls connect from onDisconnected finds the state offline and is accepted.
  const bool wasConnected = state_ != RoomState::offline;
  destroyNetworkObjects();
  state_ = RoomState::offline;
  actor_ = master_ = 0;
  room_ = {};
  players_.clear();
  roomList_.clear();
  creating_ = false;
  if (!wasConnected) return;
  log::warning("room: {}", reason);
  notify([&](RoomListener& l) { l.onDisconnected(reason); });
}

void RoomConnection::writeStreams() {
  if (state_ != RoomState::room) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < nextStream_) return;
  // Counted from now and not from the missed deadline, so a slow frame causes no burst: due at 50
  // ms but reached at 70, the next write is due at 120.
  nextStream_ = now + kStreamInterval;
  for (NetworkView* v : views_) {
    if (!v->isMine()) continue;
    RoomStreamObserver* observer = v->observed();
    if (!observer) continue;
    // An observer may return nothing, and then no message is sent for its view this round.
    if (auto value = observer->writeStream()) {
      Message m;
      m.type = Type::stream;
      m.view = std::uint16_t(v->viewID);
      m.payload = std::move(*value);
      send(m);
    }
  }
}

// Unlike disconnect, this tells no one: the listeners are dropped without onDisconnected, and the
// network objects are left in the world.
void RoomConnection::shutdown() {
  link_.stop();
  state_ = RoomState::offline;
  listeners_.clear();
}

// Without a server address the server reads "off", and the round trip is given as 0 while offline.
Json RoomConnection::dump() const {
  Json rooms = Json::array();
  for (const auto& r : roomList_)
    rooms.push_back({{"name", r.name}, {"players", r.players}, {"maxPlayers", r.maxPlayers}, {"open", r.open}});
  Json views = Json::array();
  for (const NetworkView* v : views_)
    views.push_back({{"id", v->viewID}, {"name", v->gameObject().name()}, {"owner", v->owner()}});
  return {{"server", server_ ? ::room::toText(*server_) : "off"},
          {"hosting", hosting_},
          {"state", toText(state_)},
          {"actor", actor_},
          {"master", isMaster()},
          {"rtt", state_ == RoomState::offline ? 0 : roundTripMs()},
          {"name", room_.name},
          {"players", room_.players},
          {"maxPlayers", room_.maxPlayers},
          {"open", room_.open},
          {"roomList", rooms},
          {"views", views}};
}

}  // namespace eng::net
