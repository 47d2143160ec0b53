// The "device" section of the state dump: what the game asked of the device's stand-ins.
#include "engine/app/app.h"
#include "engine/app/facility.h"
#include "engine/device/device.h"

namespace eng {
namespace {

const FacilityRegistration registerDeviceDump{"device", 5, [](App& app) {
  app.dump().addSection("device", [] {
    return Json{{"lastOpenedUrl", Device::lastOpenedUrl()}, {"quitRequested", Device::quitRequested()}};
  });
}};

}  // namespace
}  // namespace eng
