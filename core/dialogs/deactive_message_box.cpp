/*
 * Two registered methods for the dialog's animations to call: one deactivates this component's own
 * object, the other plays the shared message sound.
 */
#include "core/dialogs/deactive_message_box.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"

ENG_REGISTER(DeactiveMessageBox) {
  c.method("DeactiveBox", &DeactiveMessageBox::DeactiveBox).method("PlayAudioShow", &DeactiveMessageBox::PlayAudioShow);
}

void DeactiveMessageBox::DeactiveBox() { gameObject().setActive(false); }

void DeactiveMessageBox::PlayAudioShow() { Modules::PlayAudioClipFree(Modules::audioShowMessage, false); }
