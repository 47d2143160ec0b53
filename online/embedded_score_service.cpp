/*
 * Runs the score service on a thread of its own inside the game. The constructor binds the port,
 * and the thread then opens the data and serves until the destructor stops it. Two atomics link
 * the threads: day_ goes from the game's frame to the service, and failed_ comes back to endFrame.
 */
#include "online/embedded_score_service.h"

#include "engine/base/log.h"
#include "engine/device/device.h"

namespace {

long today() {
  const eng::LocalDateTime now = eng::Device::now();
  return score::daysSinceEpoch({now.year, now.month, now.day});
}

}  // namespace

EmbeddedScoreService::EmbeddedScoreService(score::ServiceSettings settings, const std::string& host, int port,
                                           std::function<void()> onFailure)
    : day_(today()), onFailure_(std::move(onFailure)) {
  settings.today = [this] { return score::dateOfDay(day_.load()); };
  service_ = std::make_unique<score::ScoreService>(std::move(settings));
  port_ = service_->bind(host, port);
  // Started last, because run() uses service_, which must already exist and be bound.
  thread_ = std::thread([this] { run(); });
}

EmbeddedScoreService::~EmbeddedScoreService() {
  // stop() has to come before join(), which would otherwise wait for serve() to return.
  service_->stop();
  thread_.join();
}

void EmbeddedScoreService::endFrame() {
  day_ = today();
  // exchange clears the flag while reading it, so one failure calls onFailure_ once and not every
  // frame.
  if (failed_.exchange(false)) onFailure_();
}

void EmbeddedScoreService::run() {
  try {
    service_->open();
  } catch (const std::exception& error) {
    eng::log::error("score service: {}; the game goes on without scores", error.what());
    failed_ = true;
    return;
  }
  service_->serve();
}
