/*
 * Turns the command line into the social facility's settings and keeps the host and application id
 * for other code. AddSocialFlags() declares the options that ConfigureSocial() reads; until the
 * latter has run, SocialServer() and SocialClientId() return empty strings.
 */
#include "bridges/social/social_settings.h"

#include "bridges/social/social_dump.h"
#include "engine/app/app.h"
#include "engine/app/options.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/net/url.h"
#include "engine/social/social.h"

namespace {

std::string gServer;
std::string gClientId;

}  // namespace

void AddSocialFlags(std::vector<eng::GameFlag>& flags) {
  flags.push_back({std::string(kSocialServerOption), "the social network's Graph host; none without it", "URL"});
  flags.push_back({std::string(kSocialClientIdOption), "the application id the social network knows the game by", "ID"});
  flags.push_back({std::string(kBrowserOption),
                   "follow: fetch every page the game opens and follow its redirects (scripted logins)", "MODE"});
}

void ConfigureSocial(eng::App& app) {
  const auto& options = app.options();
  gServer = options.gameValue(kSocialServerOption).value_or("");
  gClientId = options.gameValue(kSocialClientIdOption).value_or("");
  if (const auto browser = options.gameValue(kBrowserOption)) {
    if (*browser == "follow")
      eng::Device::setBrowserFollow(true);
    else
      eng::log::error("{} takes follow, not \"{}\"; pages open as usual", kBrowserOption, *browser);
  }
  // No host at all is a normal setup and passes without an error; an unusable one is logged and
  // cleared, so that configure() below sees none.
  if (!gServer.empty() && !eng::net::parseUrl(gServer).url) {
    eng::log::error("{} takes an http(s) address, not \"{}\": {}; the social network stays off", kSocialServerOption,
                    gServer, eng::net::parseUrl(gServer).error);
    gServer.clear();
  }
  while (gServer.ends_with('/')) gServer.pop_back();
  // The host goes in without slashes at its end, because paths appended to it, such as
  // "/dialog/feed?", bring their own.
  eng::social::configure({gServer, gClientId, app.dataDir()});
  if (!eng::social::configured()) eng::log::info("social: not set up (it needs {} and {})", kSocialServerOption, kSocialClientIdOption);
  // Added even when the network is off, so that a dump can show "configured" as false.
  app.dump().addSection("social", [] { return DumpSocial(); }, {}, CallSocial);
}

const std::string& SocialServer() { return gServer; }

const std::string& SocialClientId() { return gClientId; }
