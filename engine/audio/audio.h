#pragma once
// Sound for game code: clips (AudioClipRef fields, findClip), players on objects (AudioSource) and
// one-shot sounds anywhere (playSound).
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
