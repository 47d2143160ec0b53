/*
 * Plays Modules::audioBonusText whenever it is enabled, with the second argument, isCoins
 * elsewhere, off.
 */
#include "core/behaviours/play_audio_on_enable.h"

#include "core/hub/modules.h"
#include "engine/scene/class_registry.h"

ENG_REGISTER(PlayAudioOnEnable) {}

void PlayAudioOnEnable::onEnable() { Modules::PlayAudioClipFree(Modules::audioBonusText, false); }
