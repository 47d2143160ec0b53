/*
 * Runs the opponent search as a chain of delayed calls on one dialog. CallStart resets the state
 * and starts CheckRooms, which polls the room connection once a second and asks for a random room,
 * waits, or reconnects. Once two players are in the room the chain passes to RunCountTime, which
 * ends in the match manager's StartGame. The manager reports back through OnJoinRandomFailed,
 * OpponentLeft and Hide, and isClose tells late answers that the search is over.
 */
#include "multiplayer/message_find_opponent.h"

#include <functional>
#include <random>

#include "core/behaviours/language_labels.h"
#include "core/dialogs/dialog_open.h"
#include "core/hub/modules.h"
#include "engine/device/device.h"
#include "engine/net/room_connection.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "core/pages/page_main_game.h"
#include "multiplayer/message_network.h"
#include "multiplayer/network_magnager.h"
#include "multiplayer/race_avatars.h"

namespace {
constexpr double kRetryConnectSeconds = 5.0;
// CheckRooms runs once a second, so the fifth pass that finds the search alone in its own room
// makes it leave.
constexpr int kAloneChecksBeforeMoving = 5;

eng::Picture* pictureOf(const eng::Ref<eng::GameObject>& object) {
  return object ? object->getComponent<eng::Picture>() : nullptr;
}

// 0 to 1 s, drawn afresh at each retry from a source of this installation's own: two searches
// that collided must not retry in step, and a delay fixed per installation would keep two that
// drew close delays colliding for ever. The game's seeded random would give both games the same.
float retryDelay() {
  // Seeded once, at the first retry, with the actor number of that moment; later calls continue
  // the same sequence.
  static std::minstd_rand source(static_cast<std::uint_fast32_t>(
      std::hash<std::string>{}(eng::Device::uniqueId() + std::to_string(eng::net::roomConnection().actor()))));
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(source);
}
}  // namespace

ENG_REGISTER(MessageFindOpponent) {
  using M = MessageFindOpponent;
  c.field("myAvatar", &M::myAvatar)
      .field("enemyAvatar", &M::enemyAvatar)
      .field("iconLoading", &M::iconLoading)
      .field("numLoading", &M::numLoading)
      .field("textTitle", &M::textTitle)
      .field("randomRoom", &M::randomRoom)
      .field("countTime", &M::countTime)
      .field("isClose", &M::isClose);
  c.method("CallStart", &M::CallStart)
      .method("CheckRooms", &M::CheckRooms)
      .method("RunCountTime", &M::RunCountTime)
      .method("UpdateAvatarEnemy", &M::UpdateAvatarEnemy)
      .method("ButtonCloseBox", &M::ButtonCloseBox)
      .method("ButtonOpenLobby", &M::ButtonOpenLobby)
      .method("SearchAgain", &M::SearchAgain);
}

void MessageFindOpponent::onEnable() { backKey_.Shown(); }

void MessageFindOpponent::update() {
  if (!isClose && backKey_.WentDown(gameObject())) ButtonCloseBox();
}

bool MessageFindOpponent::Searching() const { return !isClose && gameObject().activeInHierarchy(); }

void MessageFindOpponent::CallStart() {
  // Without this a CheckRooms left from an earlier search would poll beside the new one.
  cancelInvoke();
  if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->Connect();
  lastConnect_ = eng::Time::unscaledTime();
  language_labels::SetText(textTitle.get(), AllLanguages::menuOnline, language_labels::FontList::A);
  race_avatars::fbEnemyAvatar = nullptr;
  race_avatars::Show(pictureOf(myAvatar), race_avatars::fbMyAvatar);
  UpdateAvatarEnemy();
  countTime = 3;
  randomRoom = false;
  isClose = false;
  madeRoom_ = false;
  leftToSearch_ = false;
  aloneChecks_ = 0;
  WaitAgain();
  CheckRooms();
}

void MessageFindOpponent::WaitAgain() {
  counting_ = false;
  countTime = 3;
  if (iconLoading) iconLoading->setActive(true);
  if (numLoading) numLoading->setActive(false);
}

// Each pass either hands over to the countdown and stops polling, or books the next pass a second
// later. randomRoom keeps a pass from repeating a join request that is still unanswered.
void MessageFindOpponent::CheckRooms() {
  auto& connection = eng::net::roomConnection();
  if (connection.inRoom() && connection.room().players >= 2) {
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->SyncAvatar();
    if (iconLoading) iconLoading->setActive(false);
    counting_ = true;
    ShowCount();
    invoke("RunCountTime", 1.0f);
    return;
  }
  if (connection.inRoom()) {
    // Two searches at one moment each make a room: the one alone too long moves on.
    if (madeRoom_ && ++aloneChecks_ >= kAloneChecksBeforeMoving) {
      madeRoom_ = false;
      aloneChecks_ = 0;
      // Set before the leave, so that the manager's onLeftRoom finds it through TakeOwnLeave;
      // otherwise ResetRoom would hide this dialog and end the search.
      leftToSearch_ = true;
      connection.leaveRoom();
      // CheckRooms keeps polling meanwhile, but with randomRoom still true it sends no join of its
      // own before the delay is over.
      invoke("SearchAgain", retryDelay());
    }
  } else if (connection.inLobby() && !randomRoom) {
    randomRoom = true;
    connection.joinRandomRoom();
  } else if (connection.state() == eng::net::RoomState::offline &&
             eng::Time::unscaledTime() - lastConnect_ >= kRetryConnectSeconds) {
    lastConnect_ = eng::Time::unscaledTime();
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->Connect();
  }
  invoke("CheckRooms", 1.0f);
}

void MessageFindOpponent::SearchAgain() {
  if (isClose) return;
  auto& connection = eng::net::roomConnection();
  // If the lobby is not reached yet, randomRoom turns false and a later CheckRooms sends the join
  // instead.
  randomRoom = connection.inLobby();
  if (randomRoom) connection.joinRandomRoom();
}

void MessageFindOpponent::OnJoinRandomFailed() {
  if (isClose) return;
  madeRoom_ = true;
  aloneChecks_ = 0;
  eng::net::roomConnection().createRoom("", 2);
}

// Matters only during the countdown, when no CheckRooms is pending: the count is cancelled before
// it can start a race, and polling begins again.
void MessageFindOpponent::OpponentLeft() {
  if (isClose || !counting_) return;
  cancelInvoke();
  WaitAgain();
  aloneChecks_ = 0;
  invoke("CheckRooms", 1.0f);
}

void MessageFindOpponent::ShowCount() {
  if (!numLoading) return;
  numLoading->setActive(true);
  if (auto* label = numLoading->getComponent<eng::Label>()) label->setText(std::to_string(countTime));
}

// From countTime 3 the calls at 1, 2 and 3 seconds show 2, 1 and 0; the third falls through to the
// start.
void MessageFindOpponent::RunCountTime() {
  countTime -= 1;
  ShowCount();
  if (countTime >= 1) {
    invoke("RunCountTime", 1.0f);
    return;
  }
  cancelInvoke();
  counting_ = false;
  if (NetworkMagnager* manager = NetworkMagnager::Current()) {
    // Both players get here, but StartGame returns at once on the joiner, so this call is what
    // arms the joiner's timeout.
    manager->AwaitStart();
    manager->StartGame();
  }
}

void MessageFindOpponent::UpdateAvatarEnemy() {
  race_avatars::Show(pictureOf(enemyAvatar), race_avatars::fbEnemyAvatar);
}

void MessageFindOpponent::ButtonCloseBox() {
  cancelInvoke();
  counting_ = false;
  dialog_open::Close(&gameObject());
  if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->CancelRoom();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // A room still being made when the search closes is recognised by this flag in the manager's
  // onCreatedRoom, which leaves it.
  isClose = true;
}

void MessageFindOpponent::ButtonOpenLobby() {
  ButtonCloseBox();
  PageMainGame* page = PageMainGame::Current();
  eng::GameObject* lobby = page ? page->networkBox.get() : nullptr;
  if (!lobby) return;
  dialog_open::Open(lobby);
  if (auto* network = lobby->getComponent<MessageNetwork>()) network->CallStart();
}

// Called from ResetRoom, so it only stops the search and hides the dialog; it does not call
// CancelRoom, which can lead back to ResetRoom.
void MessageFindOpponent::Hide() {
  cancelInvoke();
  counting_ = false;
  isClose = true;
  gameObject().setActive(false);
}
