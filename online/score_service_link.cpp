/*
 * Turns the chosen server into link settings and into a record for the state dump. For the
 * embedded kind it creates the service and hands it to the app as a system; for the others it only
 * takes over the base address. `gLink` holds the outcome, and wherever it changes the links are
 * set to the same base, so the dump shows what the requests use.
 */
#include "online/score_service_link.h"

#include <memory>

#include "engine/base/log.h"
#include "online/embedded_score_service.h"
#include "online/score_links.h"
#include "online/score_server_choice.h"
#include "services/score/score_service.h"

namespace {

using Kind = ScoreServerChoice::Kind;

// What the "score" dump section shows.
struct LinkState {
  Kind kind = Kind::off;
  std::string base;
  // Filled only when this process runs the service; it is empty for a remote server or a service
  // that was already there.
  std::string database;
};
LinkState gLink;

eng::Json dumpScore() {
  // Indexed by the value of `Kind`, so the names must stay in the enum's order.
  static constexpr const char* kNames[] = {"embedded", "remote", "off"};
  eng::Json section = eng::Json::object();
  section["server"] = kNames[static_cast<int>(gLink.kind)];
  section["base"] = gLink.base.empty() ? eng::Json() : eng::Json(gLink.base);
  section["db"] = gLink.database.empty() ? eng::Json() : eng::Json(gLink.database);
  return section;
}

void startEmbedded(eng::App& app, const ScoreServerChoice& choice) {
  const std::string database = (app.options().dataDir / "scores.sqlite").string();
  score::ServiceSettings settings;
  settings.database = database;
  settings.catalogue = app.options().contentDir / "score" / "daily.json";
  settings.log = [](std::string_view line) { eng::log::info("score service: {}", line); };
  const std::string where = choice.listenHost + ":" + std::to_string(choice.listenPort);
  try {
    // The callback brings links and record to the same state as "off", so requests made after it
    // no longer aim at this service.
    auto service = std::make_unique<EmbeddedScoreService>(std::move(settings), choice.listenHost, choice.listenPort, [] {
      SetScoreLinks("");
      gLink = {Kind::off, "", ""};
    });
    gLink = {Kind::embedded, "http://" + choice.listenHost + ":" + std::to_string(service->port()) + "/", database};
    eng::log::info("score service: {} on {}", database, gLink.base);
    // The move empties `service`, so its port has to be read before this.
    app.addSystem(std::move(service));
  } catch (const score::ListenError& error) {
    // Only an address in use leaves a service to talk to; with another listen error the base stays
    // empty and scores are off.
    if (!error.addressInUse()) {
      eng::log::error("score service: {}; the game goes on without scores", error.what());
      gLink = {Kind::off, "", ""};
    } else {
      // Another copy of the game holds the address: both share its board.
      gLink = {Kind::embedded, "http://" + where + "/", ""};
      eng::log::info("score service: {} is taken, using the service already there", where);
    }
  }
  SetScoreLinks(gLink.base);
}

}  // namespace

void StartScoreServiceLink(eng::App& app) {
  std::string error;
  const auto choice = chooseScoreServer(app.options().gameValue(kScoreServerOption),
                                        app.options().gameValue(kScoreListenOption), error);
  if (!choice) {
    eng::log::error("{}; the game goes on without scores", error);
    // A bad option value turns scores off instead of falling back to the embedded default.
    gLink = {Kind::off, "", ""};
  } else if (choice->kind == Kind::embedded) {
    startEmbedded(app, *choice);
  } else {
    gLink = {choice->kind, choice->base, ""};
  }
  // `startEmbedded` has already set the links for its own kind. If it ended as off, this sets the
  // same empty links again.
  if (gLink.kind != Kind::embedded) SetScoreLinks(gLink.base);
  if (gLink.kind == Kind::remote) eng::log::info("score service: {}", gLink.base);
  app.dump().addSection("score", [] { return dumpScore(); });
}
