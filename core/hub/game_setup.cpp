/*
 * Builds the engine's setup in two stages: the flags are collected at once, while the work in
 * onStart waits until it is called with the app. There the languages load first, then come the
 * dump sections mixed with the room server, timeouts, location, score link, bridges and social
 * setup, and last the content checks. A refused timeout or location option and each content
 * problem is only logged, so the start goes on. Sections given a Call function also take
 * operations from scripts.
 */
#include "core/hub/game_setup.h"

#include <utility>

#include "bridges/bridges_setup.h"
#include "bridges/recorder_dump.h"
#include "bridges/social/social_settings.h"
#include "core/behaviours/dev_aids.h"
#include "core/hub/modules.h"
#include "core/hud/panels_dump.h"
#include "core/behaviours/scene_aids_dump.h"
#include "core/hub/reward_dump.h"
#include "core/hub/shown_dump.h"
#include "core/pages/page_achievement_dump.h"
#include "engine/base/log.h"
#include "localisation/all_languages.h"
#include "localisation/languages_dump.h"
#include "localisation/settings_dump.h"
#include "multiplayer/opponent_dump.h"
#include "multiplayer/race_dump.h"
#include "multiplayer/room_server_setting.h"
#include "online/location_options.h"
#include "online/net_timeout.h"
#include "online/score_server_choice.h"
#include "online/score_service_link.h"
#include "progression/box_dump.h"
#include "progression/cooldown_dump.h"
#include "progression/shop_check.h"
#include "progression/shop_dump.h"
#include "progression/page_construct_hero_dump.h"
#include "progression/progression_dump.h"
#include "runner/barrier_content_check.h"
#include "runner/barrier_dump.h"
#include "runner/bonus_dump.h"
#include "runner/high_items_controller.h"
#include "runner/enemy_dump.h"
#include "runner/hero_dump.h"
#include "runner/item_content_check.h"
#include "track/track_dump.h"

namespace {

// The hub's operations a script may run, as the game's own flows would: saving the restart point,
// or one of the saved values after setting it.
constexpr std::pair<std::string_view, void (*)()> kScriptOperations[] = {
    {"UpdateIndexRunTerrain", &Modules::UpdateIndexRunTerrain},
    {"SaveIndexTypeTerrain", &Modules::SaveIndexTypeTerrain},
    {"SaveIndexRunTerrain", &Modules::SaveIndexRunTerrain},
    {"SaveCodeRunTerrain", &Modules::SaveCodeRunTerrain},
    {"SaveGameGuide", &Modules::SaveGameGuide},
    {"SaveBodyHero", &Modules::SaveBodyHero},
    {"SaveSkisHero", &Modules::SaveSkisHero},
};

// Looks the operation up by its exact name and runs it; the unnamed second argument is ignored,
// since the functions in the table take none. A name outside the table runs nothing, even if
// Modules has such a method: SaveCoin gives "Modules has no operation SaveCoin for scripts" and
// false.
bool callModules(std::string_view operation, std::string_view, std::string& error) {
  for (const auto& [name, run] : kScriptOperations)
    if (operation == name) {
      run();
      return true;
    }
  error = "Modules has no operation " + std::string(operation) + " for scripts";
  return false;
}

}  // namespace

eng::GameSetup velloranSetup() {
  eng::GameSetup setup;
  setup.defaultScene = "Loading";
  // This entry has only a name and a help text; the ones below add a third string, such as URL or
  // HOST:PORT, that shows the form of the value they take.
  setup.flags.push_back({std::string(kDevAidsFlag), "show the frame-rate overlay and the other development aids"});
  setup.flags.push_back({std::string(kScoreServerOption),
                         "the score server's address, or off; by default the game runs its own", "URL"});
  setup.flags.push_back({std::string(kScoreListenOption),
                         "where the game's own score service listens (127.0.0.1:8711; port 0: any free port)",
                         "HOST:PORT"});
  setup.flags.push_back({std::string(kRoomServerFlag),
                         "the race room server, or off (default 127.0.0.1:47800, served by the game when free)",
                         "HOST:PORT"});
  setup.flags.push_back({std::string(kLocationOption),
                         "the device's location: a fix at LAT,LON, waiting (no fix ever) or failed; off without it",
                         "LAT,LON"});
  setup.flags.push_back({std::string(kGeocoderOption), "the reverse geocoder's base address; none without it", "URL"});
  setup.flags.push_back({std::string(kNetTimeoutOption), "connect and read timeout of web requests (30 s by default)", "S"});
  AddBridgesFlags(setup.flags);
  AddSocialFlags(setup.flags);
  // The lambda captures nothing, so it can outlive this function; all it needs comes through app.
  setup.onStart = [](eng::App& app) {
    // A broken English file stops the start; a fault in another language shows English there.
    AllLanguages::Load(app.content().root());
    // The third argument sets a field from text and the fourth runs an operation. Storing a value
    // takes both in turn: setting gameGuide changes it in memory only, and SaveGameGuide then
    // saves it.
    app.dump().addSection(
        "Modules", [] { return Modules::Dump(); },
        [](std::string_view field, std::string_view value, std::string& error) {
          return Modules::SetFromText(field, value, error);
        },
        callModules);
    // The empty braces stand where Modules passes its setter: hero takes operations through
    // CallHero, but no values by field name.
    app.dump().addSection(
        "hero", [] { return DumpHero(); }, {}, CallHero);
    app.dump().addSection("chaser", [] { return DumpChaser(); });
    app.dump().addSection("shown", [] { return DumpShown(); });
    app.dump().addSection("panels", [] { return DumpPanels(); });
    app.dump().addSection("track", [] { return DumpTrack(); });
    app.dump().addSection("shadow", [] { return DumpShadow(); });
    app.dump().addSection(
        "messages", [] { return DumpMessages(); }, {}, CallMessages);
    app.dump().addSection(
        "languages", [] { return DumpLanguages(); }, {}, CallLanguages);
    app.dump().addSection(
        "settings", [] { return DumpSettings(); }, {}, CallSettings);
    app.dump().addSection("languageList", [] { return DumpLanguageList(); });
    app.dump().addSection("raised", [] { return HighItemsController::Dump(); });
    app.dump().addSection("race", [] { return DumpRace(); }, {}, CallRace);
    app.dump().addSection("opponent", [] { return DumpOpponent(); });
    ConfigureRoomServer(app);
    // Each error lives only inside its own if, so the two options cannot mix their messages. The
    // timeouts are settled before the score link and the bridges start below.
    if (std::string error; !ApplyNetTimeout(app, error)) eng::log::error("{}; the default timeouts hold", error);
    if (std::string error; !ApplyLocationOptions(app, error)) eng::log::error("{}; location stays off", error);
    StartScoreServiceLink(app);
    StartBridges(app);
    ConfigureSocial(app);
    // Unlike the sections around them, these two calls are handed the dump itself and add to it on
    // their own.
    AddProgressionDump(app.dump());
    AddRecorderDump(app.dump());
    app.dump().addSection("bonus", [] { return DumpBonus(); });
    app.dump().addSection(
        "reward", [] { return DumpReward(); }, {}, CallReward);
    app.dump().addSection(
        "heroPage", [] { return DumpHeroPage(); }, {}, CallHeroPage);
    app.dump().addSection(
        "shop", [] { return DumpShop(); }, {}, CallShop);
    app.dump().addSection("results", [] { return DumpResults(); });
    app.dump().addSection("cooldown", [] { return DumpCooldown(); });
    app.dump().addSection(
        "box", [] { return DumpBox(); }, {}, CallBox);
    app.dump().addSection(
        "obstacles", [] { return DumpObstacles(); }, {}, CallObstacles);
    // A broken obstacle is named before anything runs; the game goes on without what it lacks.
    for (const std::string& problem : CheckObstacleTemplates(app.world(), app.content().templateNames()))
      eng::log::error("obstacle content: {}", problem);
    // As with the obstacles, the check returns a list and each problem in it gets its own log
    // line, so one start shows them all; an empty list logs nothing.
    for (const std::string& problem : CheckItemTemplates(app.world(), app.content().templateNames()))
      eng::log::error("item content: {}", problem);
    for (const std::string& problem : CheckShopCosts(app.world(), app.content().templateNames()))
      eng::log::error("shop content: {}", problem);
  };
  return setup;
}
