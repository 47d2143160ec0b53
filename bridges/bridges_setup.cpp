/*
 * Offers the --ads flag, then at start settles the ad mode, installs the house host and adds the
 * dump section.
 */
#include "bridges/bridges_setup.h"

#include "bridges/ads_dump.h"
#include "bridges/ads_mode.h"
#include "bridges/house_host.h"
#include "engine/base/log.h"
#include "engine/host/host_activity.h"

void AddBridgesFlags(std::vector<eng::GameFlag>& flags) {
  flags.push_back({std::string(kAdsOption),
                   "the house ads: on (a player's default), off (nothing answers; scripts' default) or fail (every "
                   "load fails)",
                   "on|off|fail"});
}

void StartBridges(eng::App& app) {
  // Comes first so that the log line below reports the mode in force.
  if (std::string error; !ConfigureAdsMode(app, error)) eng::log::error("{}; the ads stay off", error);
  eng::log::info("ads: {}", adsModeName(adsMode()));
  eng::setHostActivity(std::make_unique<HouseHost>());
  // Passing CallAds here is what makes requestVideo callable on the section.
  app.dump().addSection("ads", [] { return DumpAds(); }, {}, CallAds);
}
