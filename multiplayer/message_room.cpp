/*
 * Shows a room by polling: each frame update compares Modules::listNamePlayer with shownNames_,
 * the copy last drawn, and redraws through UpdateStatus on a difference. It listens to no room
 * events, so it learns that the room is gone by asking inRoom. Kick, start and leave are passed to
 * the match manager, which also maintains the name list.
 */
#include "multiplayer/message_room.h"

#include "core/behaviours/button_status.h"
#include "core/dialogs/dialog_open.h"
#include "core/hub/modules.h"
#include "engine/net/room_connection.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "multiplayer/network_magnager.h"

namespace {
MessageRoom* gCurrent = nullptr;

// A button that is null or has no ButtonStatus is left alone.
void makeUsable(const eng::Ref<eng::GameObject>& button, bool enabled) {
  auto* status = button ? button->getComponent<ButtonStatus>() : nullptr;
  if (!status) return;
  if (enabled)
    status->Enable();
  else
    status->Disable();
}

// Reads the engine button's own state, not ButtonStatus, so it reports whether the button can
// really be pressed.
bool isEnabled(const eng::Ref<eng::GameObject>& button) {
  const auto* b = button ? button->getComponent<eng::Button>() : nullptr;
  return b && b->interactable();
}
}  // namespace

ENG_REGISTER(MessageRoom) {
  using M = MessageRoom;
  c.field("textTitleMessage", &M::textTitleMessage)
      .field("nameCompetitor", &M::nameCompetitor)
      .field("butKick", &M::butKick)
      .field("butStart", &M::butStart);
  c.method("CallStart", &M::CallStart)
      .method("UpdateStatus", &M::UpdateStatus)
      .method("ButtonKick", &M::ButtonKick)
      .method("ButtonStart", &M::ButtonStart)
      .method("ButtonClose", &M::ButtonClose);
}

MessageRoom* MessageRoom::Current() { return gCurrent; }

void MessageRoom::awake() { gCurrent = this; }

void MessageRoom::onDestroy() {
  if (gCurrent == this) gCurrent = nullptr;
}

void MessageRoom::onEnable() { backKey_.Shown(); }

void MessageRoom::update() {
  // Returns at once, so the inRoom test below does not close the dialog a second time in the same
  // frame.
  if (backKey_.WentDown(gameObject())) return ButtonClose();
  // Kicked, left or cut off: back to the lobby under it.
  if (!eng::net::roomConnection().inRoom()) {
    dialog_open::Close(&gameObject());
    return;
  }
  if (Modules::listNamePlayer != shownNames_) UpdateStatus();
}

void MessageRoom::EnableButtons(bool enabled) {
  makeUsable(butKick, enabled);
  makeUsable(butStart, enabled);
}

// Draws the state for one player first; UpdateStatus then corrects it at once if the list already
// holds two names.
void MessageRoom::CallStart() {
  avatarSent_ = false;
  shownNames_ = {};
  if (textTitleMessage) textTitleMessage->setText(eng::net::roomConnection().room().name + " (1/2)");
  if (nameCompetitor) nameCompetitor->setText("COMPETITOR");
  EnableButtons(false);
  UpdateStatus();
}

// The creator's name comes first in the list. With the names A and B the host therefore sees B as
// its competitor, and the joiner sees A.
void MessageRoom::UpdateStatus() {
  shownNames_ = Modules::listNamePlayer;
  const std::string& room = eng::net::roomConnection().room().name;
  const auto& names = Modules::listNamePlayer;
  if (names.size() < 2) {
    if (textTitleMessage) textTitleMessage->setText(room + " (1/2)");
    if (nameCompetitor) nameCompetitor->setText("COMPETITOR");
    EnableButtons(false);
    // The next joiner is a new opponent and must be sent the avatar again.
    avatarSent_ = false;
    return;
  }
  if (textTitleMessage) textTitleMessage->setText(room + " (2/2)");
  const bool host = eng::net::roomConnection().isMaster();
  // On the joiner the buttons keep their state: it never gets them.
  if (nameCompetitor) nameCompetitor->setText(host ? names[1] : names[0]);
  if (host) EnableButtons(true);
  // Each side shows the other its avatar once the room is full, as the search does.
  if (!std::exchange(avatarSent_, true))
    if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->SyncAvatar();
}

bool MessageRoom::KickEnabled() const { return isEnabled(butKick); }
bool MessageRoom::StartEnabled() const { return isEnabled(butStart); }

void MessageRoom::ButtonKick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->KickPlayer();
}

void MessageRoom::ButtonStart() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  NetworkMagnager* manager = NetworkMagnager::Current();
  if (!manager) return;
  // No countdown here: the host starts when both are ready.
  manager->AwaitStart();
  // A second press changes nothing, because StartGame returns while its part of the handshake is
  // already done.
  manager->StartGame();
}

void MessageRoom::ButtonClose() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (NetworkMagnager* manager = NetworkMagnager::Current()) manager->CancelRoom();
  // Closes without waiting for the leave to finish; otherwise update would close the dialog only
  // once inRoom turns false.
  dialog_open::Close(&gameObject());
}

// Only hides the dialog: the player stays in the room, which the race needs.
void MessageRoom::Hide() { gameObject().setActive(false); }
