/*
 * Holds the ad mode for the whole program: ConfigureAdsMode writes it and adsMode() reads it, so
 * configure first; until then it is off.
 */
#include "bridges/ads_mode.h"

namespace {

AdsMode mode = AdsMode::off;

}  // namespace

AdsMode adsMode() { return mode; }

std::string_view adsModeName(AdsMode value) {
  switch (value) {
    case AdsMode::on: return "on";
    case AdsMode::off: return "off";
    case AdsMode::fail: return "fail";
  }
  return "off";
}

bool ConfigureAdsMode(const eng::App& app, std::string& error) {
  mode = app.options().script ? AdsMode::off : AdsMode::on;
  const auto given = app.options().gameValue(kAdsOption);
  if (!given) return true;
  // Comparing through adsModeName keeps the accepted spellings and the printed ones the same.
  for (AdsMode value : {AdsMode::on, AdsMode::off, AdsMode::fail})
    if (*given == adsModeName(value)) {
      mode = value;
      return true;
    }
  error = std::string(kAdsOption) + " takes on, off or fail, not \"" + *given + "\"";
  return false;
}
