#pragma once
// Engine facilities install themselves into every App at start, before content is read: they add
// their System to the frame, their state-dump sections and their script hooks.
//
//   static eng::FacilityRegistration registerAudio{"audio", 30, [](eng::App& app) { ... }};
#include <functional>
#include <memory>
#include <string>

#include "engine/app/host.h"

namespace eng {

class App;

struct FacilityRegistration {
  FacilityRegistration(std::string name, int order, std::function<void(App&)> install);
};

// Installs every registered facility, lowest order first.
void installFacilities(App& app);

// Windowed and offscreen hosts come from the drawing facility; the headless host is built in.
using HostFactory = std::function<std::unique_ptr<Host>(const Options& options, std::string& error)>;
void setHostFactory(HostKind kind, HostFactory factory);
const HostFactory* hostFactory(HostKind kind);

}  // namespace eng
