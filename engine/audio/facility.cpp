// Puts sound into every game: the audio system in the frame and the "sounds" section of the dump.
#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/backend_choice.h"

namespace eng {
namespace {

const FacilityRegistration registerAudio{"audio", 30, [](App& app) {
  auto system = std::make_unique<AudioSystem>(chooseAudioBackend(app.options().host, {}, app.world().clock()));
  const AudioSystem* audio = system.get();
  app.addSystem(std::move(system));
  app.dump().addSection("sounds", [audio] { return audio->history().toJson(); });
}};

}  // namespace
}  // namespace eng
