/*
 * Holds one request from Start until Poll sees it end, then releases it, so that InFlight turns
 * false and the next Start is accepted.
 */
#include "progression/daily_download.h"

#include "engine/base/log.h"
#include "engine/net/http.h"

bool DailyDownload::Start(const std::string& url, const std::string& table) {
  if (request_) return false;
  request_ = eng::net::postForm(url, {{"table", table}});
  waited_ = 0.0f;
  sinceLook_ = 0.0f;
  return true;
}

bool DailyDownload::Poll(float deltaTime, float requestTime, float maxTime, std::string& body) {
  if (!request_) return false;
  if (waited_ < maxTime) {
    sinceLook_ += deltaTime;
    if (sinceLook_ < requestTime) return false;
    sinceLook_ = 0.0f;
    // The wait grows by requestTime per look, not by measured time: with 0.5 and a maxTime of 2,
    // four spaced looks reach the limit and then each frame looks.
    waited_ += requestTime;
  }
  if (!request_->isDone()) return false;
  const bool answered = request_->state() == eng::net::RequestState::finished && request_->status() == 200;
  if (!answered)
    eng::log::info("{}: no answer ({})", request_->url(),
                   request_->error().empty() ? "status " + std::to_string(request_->status()) : request_->error());
  body = answered ? request_->text() : std::string();
  lastFailed_ = !answered;
  request_.reset();
  ++answers_;
  return true;
}
