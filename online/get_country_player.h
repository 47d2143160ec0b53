#pragma once
// The player's two-letter country code: first guessed from the device's language, then, when the
// player allows location, asked of a reverse geocoder once per start of the game.
#include <map>
#include <string>

#include "engine/device/device.h"
#include "engine/scene/behaviour.h"
#include "engine/time/routine.h"

class GetCountryPlayer : public eng::Behaviour {
 public:
  // The key the code is kept under, scrambled.
  std::string nameVarCodeCountry = "CodeCountry";
  // How far this start's lookup got: "idle", "waiting" (for a fix), "asked" (the geocoder) or
  // "ended"; tests read it.
  std::string geocoding = "idle";

  // Several codes are not the ISO code of the language's country; they are stored and sent to the
  // score service exactly as written.
  static const std::map<eng::SystemLanguage, std::string>& COUTRY_CODES();
  // A language missing from the table gives Unknown's "Null".
  static std::string ToCountryCode(eng::SystemLanguage language);

  void start() override;

 private:
  eng::Routine ReverseGeocoding();
};
