#pragma once
// --location LAT,LON | waiting | failed: what the device's location service does (without it
// location is off, as on a desktop). --geocoder URL: the reverse geocoder's base address; without
// it no lookup is made and the language's guess stays.
#include <string>
#include <string_view>

#include "engine/app/app.h"

inline constexpr std::string_view kLocationOption = "--location";
inline constexpr std::string_view kGeocoderOption = "--geocoder";

// False, with `error` naming the value, when --location is not one of its forms; location then
// stays off.
bool ApplyLocationOptions(const eng::App& app, std::string& error);
// Empty when no geocoder was given.
const std::string& GeocoderBase();
