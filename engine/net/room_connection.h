#pragma once
// The game's connection to the room service. Calls are made on the game thread and sent by the
// link's worker; what the server answers is handed back by deliver() between frames, as HTTP
// answers are, and reaches the game as listener events, remote procedures on network views and
// stream values.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/net/network_view.h"
#include "engine/net/room_link.h"
#include "engine/scene/field_traits.h"
#include "services/room/address.h"

namespace eng {
class GameObject;
}

namespace eng::net {

enum class RoomState { offline, connecting, lobby, room };
const char* toText(RoomState state);

// The events of the room service; a behaviour overrides those it needs.
class RoomListener {
 public:
  virtual ~RoomListener() = default;
  virtual void onJoinedLobby() {}
  virtual void onCreatedRoom() {}
  virtual void onJoinedRoom() {}
  virtual void onCreateRoomFailed(const std::string&) {}
  virtual void onJoinRandomFailed(const std::string&) {}
  virtual void onJoinRoomFailed(const std::string&) {}
  virtual void onPlayerEnteredRoom(int) {}
  virtual void onPlayerLeftRoom(int) {}
  virtual void onLeftRoom() {}
  virtual void onDisconnected(const std::string&) {}
};

struct RoomInfo {
  std::string name;
  int players = 0;
  int maxPlayers = 0;
  bool open = true;
};

class RoomConnection {
 public:
  // nullopt: the service is off, and connecting does nothing.
  void setServer(std::optional<::room::Address> server);
  const std::optional<::room::Address>& server() const { return server_; }
  // The game says whether it serves the rooms itself (shown in the dump).
  void setHosting(bool hosting) { hosting_ = hosting; }
  bool hosting() const { return hosting_; }

  // False when the service is off or a connection is already made or under way.
  bool connect(std::string gameVersion);
  void disconnect();

  RoomState state() const { return state_; }
  bool inLobby() const { return state_ == RoomState::lobby; }
  bool inRoom() const { return state_ == RoomState::room; }
  int actor() const { return actor_; }
  bool isMaster() const { return inRoom() && actor_ == master_; }
  const RoomInfo& room() const { return room_; }
  // The players in the room, in joining order.
  const std::vector<int>& players() const { return players_; }
  const std::vector<::room::RoomEntry>& roomList() const { return roomList_; }
  int roundTripMs() const { return link_.roundTripMs(); }

  // An empty name lets the server name the room.
  void createRoom(const std::string& name, int maxPlayers);
  void joinRandomRoom();
  void joinRoom(const std::string& name);
  void leaveRoom();
  void setRoomOpen(bool open);
  void call(int view, ::room::Target target, const std::string& method, std::vector<::room::Arg> args);
  // Creates the template here and on every peer ("NAME(Clone)"), owned by this player; null when
  // not in a room or when there is no such template.
  GameObject* instantiate(const std::string& templateName, const glm::vec3& position, const glm::quat& rotation);

  void addListener(RoomListener* listener);
  void removeListener(RoomListener* listener);
  void registerView(NetworkView& view);
  void unregisterView(NetworkView& view);

  // Game thread, between frames: brings events, calls and stream values over from the worker,
  // and writes the owned streams when their time has come.
  void deliver();
  void shutdown();
  Json dump() const;

 private:
  void handle(const ::room::Message& m);
  void handleRefusal(const ::room::Message& m);
  void lost(const std::string& reason);
  void send(const ::room::Message& m);
  void createRemote(const ::room::ObjectEntry& entry);
  void destroyNetworkObjects();
  void writeStreams();
  NetworkView* view(int id) const;
  template <class F>
  void notify(F&& event);

  std::optional<::room::Address> server_;
  bool hosting_ = false;
  std::string gameVersion_;
  RoomLink link_;
  RoomState state_ = RoomState::offline;
  int actor_ = 0;
  int master_ = 0;
  RoomInfo room_;
  std::vector<int> players_;
  std::vector<::room::RoomEntry> roomList_;
  bool creating_ = false;
  int nextObject_ = 1;
  std::vector<NetworkView*> views_;
  std::vector<RoomListener*> listeners_;
  std::chrono::steady_clock::time_point nextStream_{};
};

RoomConnection& roomConnection();

}  // namespace eng::net
