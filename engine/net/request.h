#pragma once
// One HTTP request as the game sees it. The game polls it once per frame; it changes only while
// results are delivered between frames, so a routine never sees it move under its feet.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/reply.h"

namespace eng::net {

class Request {
 public:
  RequestState state() const { return state_; }
  bool isDone() const { return state_ != RequestState::pending; }
  // Share of the answer downloaded so far, 0 while its size is unknown, 1 once it is complete.
  float progress() const { return progress_; }
  int status() const { return status_; }
  // Empty when finished; says what went wrong when failed.
  const std::string& error() const { return error_; }
  const std::string& text() const { return text_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  const std::string& url() const { return url_; }

 private:
  friend class Dispatcher;
  explicit Request(std::string url) : url_(std::move(url)) {}
  void setProgress(float progress) { progress_ = progress; }
  void complete(Reply reply);

  std::string url_;
  RequestState state_ = RequestState::pending;
  float progress_ = 0.0f;
  int status_ = 0;
  std::string error_;
  std::string text_;
  std::vector<std::uint8_t> bytes_;
};

using RequestPtr = std::shared_ptr<Request>;

}  // namespace eng::net
