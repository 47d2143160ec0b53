/*
 * Joins one base address with six script names and replaces all six links in `Modules` at each
 * call.
 */
#include "online/score_links.h"

#include "core/hub/modules.h"

void SetScoreLinks(const std::string& base) {
  // No separator is added, so the base must bring its own slash. The empty case is tested first,
  // or the link would be a bare script name.
  const auto link = [&](const char* script) { return base.empty() ? std::string() : base + script; };
  Modules::linkPost = link("PostScoreCorvane.php");
  Modules::linkGet = link("GetScoreCorvane.php");
  Modules::linkGetCountry = link("GetScoreCountryCorvane.php");
  Modules::linkGetDataMultiplayer = link("GetDataMultiplayerCorvane.php");
  Modules::linkGetMissions = link("GetMissions.php");
  Modules::linkGetChallenge = link("GetChallenge.php");
}
