/*
 * Turns a tap on a room entry into a "ButtonJoinSelect" message carrying nameRoom; without a
 * target object the tap does nothing.
 */
#include "multiplayer/button_room.h"

#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(ButtonRoom) {
  c.field("nameRoom", &ButtonRoom::nameRoom).field("networkManagerBox", &ButtonRoom::networkManagerBox);
  c.method("ClickButton", &ButtonRoom::ClickButton);
}

void ButtonRoom::ClickButton() {
  if (networkManagerBox) networkManagerBox->sendMessage("ButtonJoinSelect", nameRoom);
}
