#pragma once
// The player's two-letter country code, first guessed from the device's language.
#include <map>
#include <string>

#include "engine/device/device.h"
#include "engine/scene/behaviour.h"

class GetCountryPlayer : public eng::Behaviour {
 public:
  // The key the code is kept under, scrambled.
  std::string nameVarCodeCountry = "CodeCountry";

  // Several codes are not the ISO code of the language's country; they are stored and sent to the
  // score service exactly as written.
  static const std::map<eng::SystemLanguage, std::string>& COUTRY_CODES();
  // A language missing from the table gives Unknown's "Null".
  static std::string ToCountryCode(eng::SystemLanguage language);
};
