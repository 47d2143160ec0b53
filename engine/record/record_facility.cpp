// The recording facility: on a host that draws, the recording service joins the frame after the
// renderer, so it reads back finished frames. The headless host gets none, and the service is
// never ready there.
#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/record/recording_service.h"
#include "engine/render/gpu_readback.h"
#include "engine/render/window_host.h"

namespace eng {
namespace {

const FacilityRegistration gRecord{"record", 900, [](App& app) {
  auto* host = dynamic_cast<WindowHost*>(&app.host());
  if (!host || !detail::activeReadback()) return;
  const bool paced = app.options().host == HostKind::windowed || app.options().paced;
  app.addSystem(std::make_unique<detail::RecordingService>(*host, app.dataDir(), paced));
}};

}  // namespace
}  // namespace eng
