/*
 * Turns two start options into the geocoder's base address and a simulated device location. Each
 * call begins with location switched off and only a recognised value switches it on, so a
 * malformed one returns false with location still off. The address stays in a file-wide string
 * that GeocoderBase returns.
 */
#include "online/location_options.h"

#include <charconv>
#include <cmath>

#include "engine/device/device.h"

namespace {

std::string gGeocoder;

// The whole text must be used up, so "48.5x", " 48.5" and an empty text fail. The bounds are
// inclusive: with a highest of 90, 90 passes and 90.1 does not. from_chars also reads "inf" and
// "nan", which isfinite turns away.
bool parseCoordinate(std::string_view text, double lowest, double highest, double& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value) && value >= lowest &&
         value <= highest;
}

}  // namespace

bool ApplyLocationOptions(const eng::App& app, std::string& error) {
  gGeocoder = app.options().gameValue(kGeocoderOption).value_or("");
  eng::Device::setLocationEnabledByUser(false);
  const auto location = app.options().gameValue(kLocationOption);
  if (!location) return true;
  // Location is allowed here, but neither a fix nor a failure is set.
  if (*location == "waiting") {
    eng::Device::setLocationEnabledByUser(true);
    return true;
  }
  if (*location == "failed") {
    eng::Device::setLocationEnabledByUser(true);
    eng::Device::setFakeLocationFailure();
    return true;
  }
  const std::size_t comma = location->find(',');
  double latitude = 0.0;
  double longitude = 0.0;
  // The comma is tested first, since npos + 1 wraps to 0 and the whole text would be read as the
  // longitude.
  if (comma == std::string::npos || !parseCoordinate(std::string_view(*location).substr(0, comma), -90, 90, latitude) ||
      !parseCoordinate(std::string_view(*location).substr(comma + 1), -180, 180, longitude)) {
    error = std::string(kLocationOption) + ": '" + *location + "' is none of LAT,LON, waiting or failed";
    return false;
  }
  eng::Device::setLocationEnabledByUser(true);
  eng::Device::setFakeLocationFix(latitude, longitude);
  return true;
}

const std::string& GeocoderBase() { return gGeocoder; }
