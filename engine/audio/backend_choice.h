#pragma once
// Which backend a game gets: the windowed host plays through the sound device; the headless and
// offscreen hosts (tests, scripted screenshots) stay silent. A missing device means silence, said
// once in the log, never a failed start.
#include <memory>
#include <string>

#include "engine/app/options.h"
#include "engine/audio/audio_backend.h"

namespace eng {

class Clock;

// `deviceName` picks an output device; empty takes the system's default.
std::unique_ptr<AudioBackend> chooseAudioBackend(HostKind host, const std::string& deviceName, const Clock& clock);

}  // namespace eng
