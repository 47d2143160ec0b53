#include "online/score_service_link.h"

#include <atomic>
#include <memory>
#include <thread>

#include "engine/app/system.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "online/score_links.h"
#include "online/score_server_choice.h"
#include "services/score/score_service.h"

namespace {

using Kind = ScoreServerChoice::Kind;

// What the "score" dump section shows.
struct LinkState {
  Kind kind = Kind::off;
  std::string base;
  std::string database;
};
LinkState gLink;

long today() {
  const eng::LocalDateTime now = eng::Device::now();
  return score::daysSinceEpoch({now.year, now.month, now.day});
}

// The game's own score service. It lives as long as the app, so it stops with the game: the
// requests in flight are answered and every post answered "Done" is on disk.
class EmbeddedScoreService : public eng::System {
 public:
  EmbeddedScoreService(score::ServiceSettings settings, const std::string& host, int port)
      : day_(today()) {
    // The device's date, read on the game thread each frame, so a --clock script sees its own day.
    settings.today = [this] { return score::dateOfDay(day_.load()); };
    service_ = std::make_unique<score::ScoreService>(std::move(settings));
    port_ = service_->bind(host, port);
    thread_ = std::thread([this] { run(); });
  }

  ~EmbeddedScoreService() override {
    service_->stop();
    thread_.join();
  }

  int port() const { return port_; }

  void endFrame() override {
    day_ = today();
    if (failed_.exchange(false)) {
      SetScoreLinks("");
      gLink = {Kind::off, "", ""};
    }
  }

 private:
  void run() {
    try {
      service_->open();
    } catch (const std::exception& error) {
      eng::log::error("score service: {}; the game goes on without scores", error.what());
      failed_ = true;
      return;
    }
    service_->serve();
  }

  std::atomic<long> day_;
  std::atomic<bool> failed_ = false;
  std::unique_ptr<score::ScoreService> service_;
  int port_ = 0;
  std::thread thread_;
};

eng::Json dumpScore() {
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
    auto service = std::make_unique<EmbeddedScoreService>(std::move(settings), choice.listenHost, choice.listenPort);
    gLink = {Kind::embedded, "http://" + choice.listenHost + ":" + std::to_string(service->port()) + "/", database};
    eng::log::info("score service: {} on {}", database, gLink.base);
    app.addSystem(std::move(service));
  } catch (const score::ListenError& error) {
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
    gLink = {Kind::off, "", ""};
  } else if (choice->kind == Kind::embedded) {
    startEmbedded(app, *choice);
  } else {
    gLink = {choice->kind, choice->base, ""};
  }
  if (gLink.kind != Kind::embedded) SetScoreLinks(gLink.base);
  if (gLink.kind == Kind::remote) eng::log::info("score service: {}", gLink.base);
  app.dump().addSection("score", [] { return dumpScore(); });
}
