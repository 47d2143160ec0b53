#include "core/dialogs/message_bonus_first.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(MessageBonusFirst) { c.method("ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox); }

void MessageBonusFirst::onEnable() { backKey_.Shown(); }

void MessageBonusFirst::update() {
  if (backKey_.WentDown(gameObject())) ButtonCloseBox();
}

void MessageBonusFirst::ButtonCloseBox() {
  // Hidden at once: a second press of the same frame must not bank the run twice.
  if (!gameObject().activeInHierarchy()) return;
  gameObject().setActive(false);
  Modules::HandleGameOver();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}
