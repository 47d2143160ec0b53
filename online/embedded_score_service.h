#pragma once
// The score service inside the game, as an engine system: it lives as long as the app, so it stops
// with the game, answering the requests in flight with every post answered "Done" on disk.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/system.h"
#include "services/score/score_service.h"

class EmbeddedScoreService : public eng::System {
 public:
  // Binds at once (throws score::ListenError); the database and the catalogue open on the
  // service's own thread. `onFailure` runs on the game thread, at the end of a frame, when they
  // could not be opened.
  EmbeddedScoreService(score::ServiceSettings settings, const std::string& host, int port,
                       std::function<void()> onFailure);
  ~EmbeddedScoreService() override;

  int port() const { return port_; }
  void endFrame() override;

 private:
  void run();

  // The device's day, read on the game thread each frame, so a --clock script sees its own day.
  std::atomic<long> day_;
  std::atomic<bool> failed_ = false;
  std::function<void()> onFailure_;
  std::unique_ptr<score::ScoreService> service_;
  int port_ = 0;
  std::thread thread_;
};
