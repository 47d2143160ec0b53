// What the geocoder's XML answer gives as the player's country, and the address it is asked at.
#include <gtest/gtest.h>

#include <clocale>

#include "online/geocoder_answer.h"

namespace {

// The components go in as they are, so joining several calls of component() puts them side by side
// in the same result.
std::string answer(const std::string& status, const std::string& components) {
  return "<GeocodeResponse><status>" + status + "</status><result>" + components + "</result></GeocodeResponse>";
}

std::string component(const std::string& shortName, const std::string& type) {
  // An empty short name leaves the whole element out, instead of writing an empty one.
  return "<address_component>" + (shortName.empty() ? "" : "<short_name>" + shortName + "</short_name>") + "<type>" +
         type + "</type></address_component>";
}

TEST(GeocoderAnswer, TheFirstResultsCountryOrNothing) {
  // The locality stands before the country in the first row, so taking the first short name found
  // would give HN instead of VN. The row about borrowing has HN as its only short name and must
  // still give nothing.
  const struct {
    const char* what;
    std::string xml;
    std::optional<std::string> country;
  } cases[] = {
      {"country after a locality", answer("OK", component("HN", "locality") + component("VN", "country")), "VN"},
      {"status not OK", answer("ZERO_RESULTS", component("VN", "country")), std::nullopt},
      {"no status", "<GeocodeResponse><result>" + component("VN", "country") + "</result></GeocodeResponse>", std::nullopt},
      {"no result", "<GeocodeResponse><status>OK</status></GeocodeResponse>", std::nullopt},
      {"no country component", answer("OK", component("HN", "locality")), std::nullopt},
      {"country without a short name borrows none", answer("OK", component("HN", "locality") + component("", "country")),
       std::nullopt},
      {"lower case", answer("OK", component("vn", "country")), std::nullopt},
      {"three letters", answer("OK", component("VNM", "country")), std::nullopt},
      {"not XML", "<GeocodeResponse><status>OK", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(CountryOfGeocoderAnswer(c.xml), c.country) << c.what;
}

TEST(GeocoderAnswer, CoordinatesAreWrittenWithAPointInAnyLocale) {
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  // The text setlocale returns may be overwritten by a later call, so the name is copied before
  // the locale changes.
  const std::string saved = before ? before : "C";
  // German number formatting uses a decimal comma: 21.0285 would become 21,0285 and run into the
  // comma that separates the two coordinates.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(GeocoderAddress("http://geo.test/", 21.0285, -105.5),
            "http://geo.test/maps/api/geocode/xml?latlng=21.0285,-105.5&sensor=true");
  // The locale belongs to the whole process, so later tests need it put back. The check above is
  // an EXPECT, which lets this line run even after a mismatch.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
