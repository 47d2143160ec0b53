// The remote procedures of the race. The server stamps each call with its sender's number and
// whether it is the master; a call from anyone a procedure does not expect is refused, logged
// and counted, and changes nothing.
#include <algorithm>
#include <chrono>

#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "multiplayer/message_find_opponent.h"
#include "multiplayer/message_network.h"
#include "multiplayer/message_room.h"
#include "multiplayer/network_magnager.h"
#include "multiplayer/race_avatars.h"
#include "multiplayer/race_pictures.h"
#include "multiplayer/run_effect_view_enemy.h"

namespace {
// Looks up each incoming call by name in a table and runs the matching procedure. In the meeting,
// the joiner's AskJoinRoom reaches the master, which answers with the whole name list in
// SendJoinRoom. In the start handshake, SendSyncServer makes the joiner open its picture streams
// and answer SendSyncClient, upon which the master sends SendStartGame to both sides.
// joinerActor_, syncServerDone_ and syncClientDone_ tie the steps together, so the handshake's
// steps run once and in order.
constexpr std::size_t kKeptCalls = 16;

// Milliseconds since the system clock's epoch. That clock can be adjusted while the game runs, so
// the value suits a time stamp, not the measuring of a duration.
std::int64_t wallClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

const NetworkMagnager::Entry NetworkMagnager::kProcedures[] = {
    {"AskJoinRoom", &NetworkMagnager::AskJoinRoom},       {"SendJoinRoom", &NetworkMagnager::SendJoinRoom},
    {"SendKickPlayer", &NetworkMagnager::SendKickPlayer}, {"SendSyncAvatar", &NetworkMagnager::SendSyncAvatar},
    {"SendNullAvatar", &NetworkMagnager::SendNullAvatar}, {"SendSyncServer", &NetworkMagnager::SendSyncServer},
    {"SendSyncClient", &NetworkMagnager::SendSyncClient}, {"SendStartGame", &NetworkMagnager::SendStartGame},
};

// True means the name is known, even when the procedure refused the call; false leaves an unknown
// name to the caller. The call is recorded before it runs, with done still false. With 16 records
// kept, a 17th push drops the oldest and the new one sits at index 15.
bool NetworkMagnager::onRoomCall(const eng::net::RoomCall& call) {
  for (const Entry& entry : kProcedures) {
    if (call.method != entry.name) continue;
    calls_.push_back({call.method, call.sender, call.fromMaster, false});
    if (calls_.size() > kKeptCalls) calls_.pop_front();
    // The record is found again by position: a procedure may receive nothing else meanwhile.
    const std::size_t index = calls_.size() - 1;
    const bool done = (this->*entry.run)(call);
    if (index < calls_.size()) calls_[index].done = done;
    return true;
  }
  return false;
}

bool NetworkMagnager::Refuse(const eng::net::RoomCall& call, const std::string& why) {
  ++ignored_;
  eng::log::warning("race: refused {} from player {}: {}", call.method, call.sender, why);
  return false;
}

// The sender must be in the room's player list at this moment and must not be this side, so a
// player no longer listed is refused as well.
bool NetworkMagnager::FromOpponent(const eng::net::RoomCall& call) const {
  const auto& connection = eng::net::roomConnection();
  const auto& players = connection.players();
  return call.sender != connection.actor() && std::find(players.begin(), players.end(), call.sender) != players.end();
}

// An instantiated object carries its template's name with "(Clone)" appended, which is how the
// other side's stream is found here. An unset template gives null.
eng::GameObject* NetworkMagnager::FindClone(const eng::Template& original) const {
  return original ? eng::World::current().find(original.name + "(Clone)") : nullptr;
}

bool NetworkMagnager::AskJoinRoom(const eng::net::RoomCall& call) {
  if (!eng::net::roomConnection().isMaster()) return Refuse(call, "only the master takes a join");
  if (!FromOpponent(call)) return Refuse(call, "not from the other player of the room");
  const std::string* asked = call.text(0);
  if (!asked) return Refuse(call, "no name");
  // 0 means that nobody has joined yet. The first accepted sender holds the place, and a different
  // player is refused for as long as its number is kept.
  if (joinerActor_ != 0 && joinerActor_ != call.sender) return Refuse(call, "the room has its joiner");
  // A ";" would split the name in two on the other side.
  std::string name = *asked;
  std::erase(name, ';');
  joinerActor_ = call.sender;
  auto& list = Modules::listNamePlayer;
  // Entry 0 is the master's own name and entry 1 the joiner's. On a first ask the empty list
  // becomes [own], then [own, joiner]; on a second, [own, old] is cut to [own] and then becomes
  // [own, new].
  if (list.empty()) list.push_back(Modules::namePlayOnline);
  // A second ask from the same player replaces its name.
  list.resize(1);
  list.push_back(name);
  Send("SendJoinRoom", room::Target::others, {ImportDataArray(list, ";")});
  return true;
}

// The received list replaces the local one whole, so a repeated SendJoinRoom leaves no stale or
// doubled names.
bool NetworkMagnager::SendJoinRoom(const eng::net::RoomCall& call) {
  if (!call.fromMaster) return Refuse(call, "master-only procedure from a non-master");
  const std::string* text = call.text(0);
  if (!text) return Refuse(call, "no name list");
  Modules::listNamePlayer = ExportDataArray(*text, ";");
  return true;
}

bool NetworkMagnager::SendKickPlayer(const eng::net::RoomCall& call) {
  if (!call.fromMaster) return Refuse(call, "master-only procedure from a non-master");
  const std::string* name = call.text(0);
  // The kick goes by name, so the master check keeps the master in the room even if both players
  // use the same name. A name that is not ours changes nothing, yet the call still counts as done.
  if (name && *name == Modules::namePlayOnline && !eng::net::roomConnection().isMaster())
    eng::net::roomConnection().leaveRoom();
  return true;
}

bool NetworkMagnager::SendSyncAvatar(const eng::net::RoomCall& call) {
  if (!FromOpponent(call)) return Refuse(call, "not from the other player of the room");
  const room::Bytes* bytes = call.bytes(0);
  if (!bytes) return Refuse(call, "no picture");
  auto avatar = race_avatars::Decode(*bytes);
  if (!avatar) return Refuse(call, "not an avatar of at most 128 x 128");
  // Reached only after decoding succeeded, so a refused picture leaves the earlier avatar in
  // place.
  race_avatars::fbEnemyAvatar = std::move(avatar);
  if (MessageFindOpponent* dialog = FindDialog()) dialog->UpdateAvatarEnemy();
  return true;
}

bool NetworkMagnager::SendNullAvatar(const eng::net::RoomCall& call) {
  if (!FromOpponent(call)) return Refuse(call, "not from the other player of the room");
  if (MessageFindOpponent* dialog = FindDialog()) dialog->UpdateAvatarEnemy();
  return true;
}

// The joiner's half of the handshake: it reads from the master's clone of tranSyncServer and
// writes to its own instance of tranSyncClient.
bool NetworkMagnager::SendSyncServer(const eng::net::RoomCall& call) {
  if (!call.fromMaster || !FromOpponent(call)) return Refuse(call, "master-only procedure from a non-master");
  if (syncServerDone_) return Refuse(call, "the handshake is under way");
  syncServerDone_ = true;
  syncRead = FindClone(tranSyncServer);
  StartPictures(syncRead.get(), false);
  auto& connection = eng::net::roomConnection();
  if (tranSyncClient && !syncWrite)
    syncWrite = connection.instantiate(tranSyncClient.name, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  StartPictures(syncWrite.get(), true);
  // Must follow the instantiate above: on receiving this call the master looks for the clone of
  // tranSyncClient by name.
  Send("SendSyncClient", room::Target::master);
  return true;
}

// The master's half. Only the player recorded by AskJoinRoom may finish the handshake, only after
// SendSyncServer went out, and only once, so SendStartGame is not sent twice for one handshake.
bool NetworkMagnager::SendSyncClient(const eng::net::RoomCall& call) {
  if (!eng::net::roomConnection().isMaster()) return Refuse(call, "only the master finishes the handshake");
  if (!FromOpponent(call) || call.sender != joinerActor_) return Refuse(call, "not from the joiner");
  if (!syncServerDone_) return Refuse(call, "before SendSyncServer");
  if (syncClientDone_) return Refuse(call, "a second time");
  syncClientDone_ = true;
  syncRead = FindClone(tranSyncClient);
  StartPictures(syncRead.get(), false);
  Send("SendStartGame", room::Target::all);
  return true;
}

// Runs on both sides. FromOpponent is not asked here, because the master has to accept its own
// call too.
bool NetworkMagnager::SendStartGame(const eng::net::RoomCall& call) {
  if (!call.fromMaster) return Refuse(call, "master-only procedure from a non-master");
  // Checked before anything is reset, so a repeated start cannot wipe the result or the picture
  // counts of a race under way.
  if (Modules::startViewOnline) return Refuse(call, "the race runs already");
  // Otherwise the pending timeout could still fire and leave the room in the middle of the race.
  cancelInvoke("RaceStartTimeout");
  startedAt_ = wallClockMs();
  result_.clear();
  race_pictures::Clear();
  if (cameraRender) cameraRender->setActive(true);
  // Each race counts its own result once, however early it ends.
  if (auto* view = Modules::panelViewEnemy ? Modules::panelViewEnemy->getComponent<RunEffectViewEnemy>() : nullptr)
    view->ResetView();
  // Set after the last race's leftovers are cleared and before ClickPlayGame, so whatever the page
  // starts already sees an online race running.
  Modules::startViewOnline = true;
  if (PageMainGame* page = PageMainGame::Current()) page->ClickPlayGame(false);
  if (MessageFindOpponent* dialog = FindDialog()) dialog->Hide();
  if (MessageNetwork* lobby = MessageNetwork::Current()) lobby->Hide();
  if (MessageRoom* room = MessageRoom::Current()) room->Hide();
  return true;
}
