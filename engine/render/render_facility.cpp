// The drawing facility in every game: the windowed and offscreen hosts, and, on a host that draws,
// the renderer with its screenshot command. On the headless host the drawing components still load
// and keep their state; nothing draws.
#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/base/log.h"
#include "engine/render/overlay_drawers.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/window_host.h"

namespace eng {
namespace {

std::unique_ptr<Host> openHost(HostKind kind, const Options& options, std::string& error) {
  return WindowHost::open(kind, options, error);
}

[[maybe_unused]] const bool gHostsRegistered = [] {
  setHostFactory(HostKind::windowed, [](const Options& o, std::string& e) { return openHost(HostKind::windowed, o, e); });
  setHostFactory(HostKind::offscreen, [](const Options& o, std::string& e) { return openHost(HostKind::offscreen, o, e); });
  return true;
}();

// Early, so the overlay list is fresh before the interface facility adds its drawer.
const FacilityRegistration gRender{"render", -100, [](App& app) {
  clearRenderAssets();
  resetRenderSettings();
  detail::clearOverlayDrawers();
  auto* host = dynamic_cast<WindowHost*>(&app.host());
  if (!host) return;
  auto renderer = std::make_unique<detail::Renderer>(*host);
  std::string error;
  if (!renderer->init(error)) {
    log::error("drawing is off: {}", error);
    return;
  }
  app.addSystem(std::move(renderer));
  app.scriptHooks().screenshot = [](const std::string& file, std::string& e) { return saveScreenshot(file, e); };
}};

}  // namespace
}  // namespace eng
