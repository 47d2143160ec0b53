/*
 * Owns the match from connection to clean-up, between the dialogs, which call it, and the room
 * connection, which calls it back as a listener. Creating a room starts the name list, a joiner
 * announces itself to the master, and StartGame on the master opens the start handshake under a
 * timeout. Leaving and losing the link both end in ResetRoom, except when the search leaves its
 * own room to look again. Modules::startViewOnline separates a running race from the time before
 * it, and several handlers act differently on each side of it.
 */
#include "multiplayer/network_magnager.h"

#include "core/behaviours/button_status.h"
#include "core/hub/modules.h"
#include "core/pages/page_main_game.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "multiplayer/message_find_opponent.h"
#include "multiplayer/message_network.h"
#include "multiplayer/race_avatars.h"
#include "multiplayer/room_server_setting.h"
#include "multiplayer/run_effect_view_enemy.h"
#include "multiplayer/send_view_enemy_new.h"

namespace {
NetworkMagnager* gCurrent = nullptr;
// The handshake is given this long; a lost message must not keep both players waiting.
constexpr float kStartTimeoutSeconds = 10.0f;
}  // namespace

ENG_REGISTER(NetworkMagnager) {
  using N = NetworkMagnager;
  c.field("messageFindBox", &N::messageFindBox)
      .field("tranSyncServer", &N::tranSyncServer)
      .field("tranSyncClient", &N::tranSyncClient)
      .field("imageShowLive", &N::imageShowLive)
      .field("cameraRender", &N::cameraRender);
  c.method("StartGame", &N::StartGame)
      .method("SyncAvatar", &N::SyncAvatar)
      .method("KickPlayer", &N::KickPlayer)
      .method("CancelRoom", &N::CancelRoom)
      .method("ResetRoom", &N::ResetRoom)
      .method("DisconectNetwork", &N::DisconectNetwork)
      .method("RaceStartTimeout", &N::RaceStartTimeout);
}

NetworkMagnager* NetworkMagnager::Current() { return gCurrent; }

void NetworkMagnager::awake() {
  gCurrent = this;
  Modules::networkManager = &gameObject();
  eng::net::roomConnection().addListener(this);
}

void NetworkMagnager::start() {
  auto* view = gameObject().getComponent<eng::net::NetworkView>();
  if (!view) {
    view = gameObject().addComponent<eng::net::NetworkView>();
    // Must equal the view number that Send passes to the connection. A view already on the object
    // keeps its own number.
    view->viewID = 1;
  }
}

void NetworkMagnager::onDestroy() {
  // Removed before the disconnect below, so that disconnect does not call back into an object
  // being destroyed.
  eng::net::roomConnection().removeListener(this);
  if (gCurrent == this) gCurrent = nullptr;
  // The game is going: the rooms it serves end with it.
  eng::net::roomConnection().disconnect();
  StopHostedRoomServer();
}

void NetworkMagnager::Connect() { ConnectRoomServer(); }

MessageFindOpponent* NetworkMagnager::FindDialog() const {
  return messageFindBox ? messageFindBox->getComponent<MessageFindOpponent>() : nullptr;
}

void NetworkMagnager::Send(const char* method, room::Target target, std::vector<room::Arg> args) {
  eng::net::roomConnection().call(1, target, method, std::move(args));
}

// Cancelling the timeout matters as much as clearing the flags: one left over from an earlier
// opponent would throw the player out of a later room.
void NetworkMagnager::ForgetHandshake() {
  handshakeStarted_ = syncServerDone_ = syncClientDone_ = false;
  cancelInvoke("RaceStartTimeout");
}

// Repeated calls do not extend the time. The countdown calls this and then StartGame, which calls
// it again, and the ten seconds still run from the first call.
void NetworkMagnager::AwaitStart() {
  if (handshakeStarted_ || !eng::net::roomConnection().inRoom()) return;
  handshakeStarted_ = true;
  invoke("RaceStartTimeout", kStartTimeoutSeconds);
}

void NetworkMagnager::StartGame() {
  auto& connection = eng::net::roomConnection();
  // Only the master starts a race; a joiner's call changes nothing.
  if (!connection.isMaster() || syncServerDone_) return;
  AwaitStart();
  connection.setRoomOpen(false);
  // A stream object made for an earlier opponent of this room serves the next one too.
  if (tranSyncServer && !syncWrite) syncWrite = connection.instantiate(tranSyncServer.name, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
  StartPictures(syncWrite.get(), true);
  // From here further StartGame calls return early, until ForgetHandshake clears the flag.
  syncServerDone_ = true;
  Send("SendSyncServer", room::Target::others);
}

// The image and direction are set before CallStart, which begins the work. Without a stream object
// or its component nothing starts.
void NetworkMagnager::StartPictures(eng::GameObject* stream, bool writing) {
  auto* pictures = stream ? stream->getComponent<SendViewEnemyNew>() : nullptr;
  if (!pictures) return;
  pictures->myImage = imageShowLive;
  pictures->isWriting = writing;
  pictures->CallStart();
}

// A race already running makes this a no-op. Otherwise the leave brings onLeftRoom, which resets
// the rest.
void NetworkMagnager::RaceStartTimeout() {
  if (Modules::startViewOnline) return;
  eng::log::warning("race: the start handshake did not finish in {} s; leaving the room", kStartTimeoutSeconds);
  CancelRoom();
}

void NetworkMagnager::SyncAvatar() {
  // Without an avatar of our own a message still goes out, so the other side hears from us in both
  // cases.
  if (auto avatar = race_avatars::EncodeMine())
    Send("SendSyncAvatar", room::Target::others, {std::move(*avatar)});
  else
    Send("SendNullAvatar", room::Target::others);
}

void NetworkMagnager::KickPlayer() {
  if (Modules::listNamePlayer.size() < 2) return;
  // Index 1 is the joiner, because onCreatedRoom puts the creator's name first.
  Send("SendKickPlayer", room::Target::others, {Modules::listNamePlayer[1]});
}

// In a room this only asks to leave; the clean-up follows in onLeftRoom. With neither a room nor a
// race it does nothing.
void NetworkMagnager::CancelRoom() {
  auto& connection = eng::net::roomConnection();
  if (connection.inRoom())
    connection.leaveRoom();
  else if (Modules::startViewOnline)
    // No room to leave (the link is gone): the race still ends here.
    ResetRoom();
}

void NetworkMagnager::DisconectNetwork() { eng::net::roomConnection().disconnect(); }

// Brings everything back to the state before a match. It can run twice for one ending, as its own
// leave may bring onLeftRoom and so another pass; the inRoom and startViewOnline tests keep the
// leave and the view change from being repeated once they have taken effect.
void NetworkMagnager::ResetRoom() {
  ForgetHandshake();
  joinerActor_ = 0;
  // Our own stream object goes everywhere with the room; the opponent's copy goes when its owner
  // leaves or we do, never here alone.
  if (eng::net::roomConnection().inRoom()) eng::net::roomConnection().leaveRoom();
  syncWrite = nullptr;
  syncRead = nullptr;
  if (cameraRender) cameraRender->setActive(false);
  Modules::listNamePlayer = {};
  if (Modules::startViewOnline)
    if (auto* view = Modules::panelViewEnemy ? Modules::panelViewEnemy->getComponent<RunEffectViewEnemy>() : nullptr)
      view->StartView(false);
  if (PageMainGame* page = PageMainGame::Current())
    if (auto* pause = page->buttonPause ? page->buttonPause->getComponent<ButtonStatus>() : nullptr) pause->Enable();
  if (MessageFindOpponent* dialog = FindDialog()) dialog->Hide();
}

void NetworkMagnager::onCreatedRoom() {
  MessageFindOpponent* dialog = FindDialog();
  const MessageNetwork* lobby = MessageNetwork::Current();
  // If the player closes the search while createRoom is unanswered, the room arrives unwanted and
  // is left. A room the lobby dialog asked for also finds the search closed, so Asking() exempts
  // it.
  if (dialog && dialog->isClose && !(lobby && lobby->Asking())) {
    eng::log::info("race: the search was closed before its room was made; leaving it");
    eng::net::roomConnection().leaveRoom();
    return;
  }
  Modules::listNamePlayer = {Modules::namePlayOnline};
}

void NetworkMagnager::onJoinedRoom() {
  ForgetHandshake();
  joinerActor_ = 0;
  // The creator is the master and is in the list already; only a joiner has to send its name.
  if (!eng::net::roomConnection().isMaster()) Send("AskJoinRoom", room::Target::master, {Modules::namePlayOnline});
}

void NetworkMagnager::onJoinRandomFailed(const std::string&) {
  if (MessageFindOpponent* dialog = FindDialog()) dialog->OnJoinRandomFailed();
}

// During a race the opponent's departure ends it: the view is told first, then the room is left,
// and onLeftRoom does the clean-up.
void NetworkMagnager::onPlayerLeftRoom(int) {
  if (Modules::startViewOnline) {
    if (auto* view = Modules::panelViewEnemy ? Modules::panelViewEnemy->getComponent<RunEffectViewEnemy>() : nullptr)
      view->StartView(true);
    eng::net::roomConnection().leaveRoom();
    return;
  }
  // Before the start the one who stays keeps the room and waits for someone else.
  ForgetHandshake();
  joinerActor_ = 0;
  syncRead = nullptr;
  Modules::listNamePlayer = {Modules::namePlayOnline};
  race_avatars::fbEnemyAvatar = nullptr;
  if (MessageFindOpponent* dialog = FindDialog()) dialog->OpponentLeft();
}

void NetworkMagnager::onLeftRoom() {
  MessageFindOpponent* dialog = FindDialog();
  // TakeOwnLeave stands before the race test so that its flag is used up even when a race is
  // running and the full reset follows.
  if (dialog && dialog->TakeOwnLeave() && !Modules::startViewOnline) {
    // The search moved on from its own empty room; it goes on.
    ForgetHandshake();
    Modules::listNamePlayer = {};
    return;
  }
  ResetRoom();
}

void NetworkMagnager::onDisconnected(const std::string&) {
  // Losing the link during a race counts as a failed race. It is counted and saved before
  // ResetRoom, which switches the race view off.
  if (Modules::startViewOnline) {
    Modules::failNow += 1;
    Modules::SaveRaceNow();
  }
  ResetRoom();
}
