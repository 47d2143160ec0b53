#pragma once
// Reading a reverse geocoder's XML answer (the Google Maps form).
#include <optional>
#include <string>
#include <string_view>

// The country's short name from the first result, when the status is "OK" and the result has a
// country component whose short name is two upper-case letters; nothing for anything else,
// including XML that does not parse.
std::optional<std::string> CountryOfGeocoderAnswer(std::string_view xml);

// The lookup's address under `base`: the coordinates with a point, whatever the locale.
std::string GeocoderAddress(const std::string& base, double latitude, double longitude);
