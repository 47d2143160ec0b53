/*
 * Settles the backend once, at the call: a host that is not windowed never touches the device, and
 * a device that fails to open falls back to the same silent backend, timed by the clock.
 */
#include "engine/audio/backend_choice.h"

#include "engine/audio/openal_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/base/log.h"

namespace eng {

std::unique_ptr<AudioBackend> chooseAudioBackend(HostKind host, const std::string& deviceName, const Clock& clock) {
  if (host != HostKind::windowed) return std::make_unique<SilentBackend>(clock);
  std::string error;
  if (auto device = OpenAlBackend::openDevice(deviceName, error)) {
    log::info("sound: playing on {}", device->deviceName());
    return device;
  }
  log::warning("sound: {}; the game runs without sound", error);
  return std::make_unique<SilentBackend>(clock);
}

}  // namespace eng
