#pragma once
// The race's match manager, on the scene object "NetworkManager" (view 1): the room's life, the
// remote procedures of the meeting and of the start handshake, each refused unless it comes from
// whom it may, and the end of a race.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/net/network_view.h"
#include "engine/net/room_connection.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/field_traits.h"

class MessageFindOpponent;

class NetworkMagnager final : public eng::Behaviour,
                              public eng::net::RoomListener,
                              public eng::net::RoomCallHandler {
 public:
  using StringList = std::vector<std::string>;

  eng::Ref<eng::GameObject> messageFindBox;
  eng::Template tranSyncServer;
  eng::Template tranSyncClient;
  eng::Ref<eng::GameObject> imageShowLive;
  eng::Ref<eng::GameObject> cameraRender;
  eng::Ref<eng::GameObject> syncWrite;
  eng::Ref<eng::GameObject> syncRead;

  // The manager of the running scene; null when there is none.
  static NetworkMagnager* Current();

  void awake() override;
  void start() override;
  void onDestroy() override;

  // Connects (hosting the server on loopback when nobody does) unless connected or connecting.
  void Connect();
  void StartGame();
  // The countdown is over on this side: a race not started within 10 s leaves the room.
  void AwaitStart();
  void SyncAvatar();
  void KickPlayer();
  void CancelRoom();
  void ResetRoom();
  void DisconectNetwork();
  // Leaves a room the handshake could not start within its time.
  void RaceStartTimeout();

  static std::string ImportDataArray(const StringList& list, const std::string& separator);
  static StringList ExportDataArray(const std::string& text, const std::string& separators);

  // The race's result as the opponent view showed it ("win" or "lose").
  void NoteResult(std::string result) { result_ = std::move(result); }
  eng::Json Dump() const;

  // Room events.
  void onCreatedRoom() override;
  void onJoinedRoom() override;
  void onJoinRandomFailed(const std::string& reason) override;
  void onPlayerLeftRoom(int actor) override;
  void onLeftRoom() override;
  void onDisconnected(const std::string& reason) override;
  bool onRoomCall(const eng::net::RoomCall& call) override;

 private:
  struct ReceivedCall {
    std::string method;
    int from = 0;
    bool master = false;
    bool done = false;
  };
  using Procedure = bool (NetworkMagnager::*)(const eng::net::RoomCall&);
  struct Entry {
    const char* name;
    Procedure run;
  };
  static const Entry kProcedures[];

  bool AskJoinRoom(const eng::net::RoomCall& call);
  bool SendJoinRoom(const eng::net::RoomCall& call);
  bool SendKickPlayer(const eng::net::RoomCall& call);
  bool SendSyncAvatar(const eng::net::RoomCall& call);
  bool SendNullAvatar(const eng::net::RoomCall& call);
  bool SendSyncServer(const eng::net::RoomCall& call);
  bool SendSyncClient(const eng::net::RoomCall& call);
  bool SendStartGame(const eng::net::RoomCall& call);

  // Logs the refusal and counts it; always false, so a procedure can return it.
  bool Refuse(const eng::net::RoomCall& call, const std::string& why);
  bool FromOpponent(const eng::net::RoomCall& call) const;
  void Send(const char* method, room::Target target, std::vector<room::Arg> args = {});
  void ForgetHandshake();
  MessageFindOpponent* FindDialog() const;
  eng::GameObject* FindClone(const eng::Template& original) const;
  // Gives a picture stream the live picture's image, its direction, and starts it.
  void StartPictures(eng::GameObject* stream, bool writing);

  int joinerActor_ = 0;       // the player whose name is entry 1 (master only)
  bool handshakeStarted_ = false;
  bool syncServerDone_ = false;  // the master sent SendSyncServer; the joiner received it
  bool syncClientDone_ = false;  // the master received SendSyncClient
  std::int64_t startedAt_ = 0;
  std::string result_;
  int ignored_ = 0;
  std::deque<ReceivedCall> calls_;
};
