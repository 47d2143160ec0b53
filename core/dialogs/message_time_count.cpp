/*
 * Starts the resume countdown by cloning effectTimeShow under this object and handing the clone
 * its first number and a way back here. While the object is enabled, the game guide panel is kept
 * hidden. The clock is still stopped when StartCount is called from the pause dialog, so a clone
 * that can't count makes it restart the clock itself.
 */
#include "core/dialogs/message_time_count.h"

#include "core/behaviours/language_labels.h"
#include "core/dialogs/update_count_time.h"
#include "core/hub/modules.h"
#include "engine/base/log.h"
#include "engine/scene/class_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "localisation/all_languages.h"

ENG_REGISTER(MessageTimeCount) {
  c.field("effectTimeShow", &MessageTimeCount::effectTimeShow)
      .field("pointShow", &MessageTimeCount::pointShow)
      .field("numberBegin", &MessageTimeCount::numberBegin).atLeast(0)
      .field("textStartIn", &MessageTimeCount::textStartIn);
  c.method("StartCount", &MessageTimeCount::StartCount);
}

void MessageTimeCount::onEnable() {
  eng::GameObject* prompt = Modules::panelGameGuide.get();
  // Remembers whether the guide was really active, so onDisable doesn't bring up one that was
  // already hidden.
  hidPrompt_ = prompt && prompt->activeSelf();
  if (hidPrompt_) prompt->setActive(false);
}

void MessageTimeCount::onDisable() {
  // The panel is looked up again, as it may have gone since onEnable.
  if (hidPrompt_ && Modules::panelGameGuide) Modules::panelGameGuide->setActive(true);
  hidPrompt_ = false;
}

void MessageTimeCount::StartCount() {
  AllLanguages::EnsureBuilt();
  language_labels::SetText(textStartIn.get(), AllLanguages::playStartIn, language_labels::FontList::A);
  eng::GameObject* number =
      effectTimeShow ? gameObject().world().instantiate(effectTimeShow, pointShow, glm::quat(1, 0, 0, 0), &gameObject())
                     : nullptr;
  auto* count = number ? number->getComponent<UpdateCountTime>() : nullptr;
  if (!count) {
    // Nothing would ever start the clock again: the run goes on at once instead.
    eng::log::error("MessageTimeCount on '{}': the countdown number has no UpdateCountTime",
                    eng::objectPath(&gameObject()));
    if (number) gameObject().world().destroy(number);
    eng::Time::setTimeScale(1.0f);
    // Deactivating also runs onDisable, which brings the guide back if it was hidden here.
    gameObject().setActive(false);
    return;
  }
  // Set right after cloning: the number needs its owner and its starting value, numberBegin, which
  // registration keeps at 0 or more.
  count->parentMe = &gameObject();
  count->timeBegin = numberBegin;
}
