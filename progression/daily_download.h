#pragma once
// One download of a daily goal from the score service, polled by its dialog under the waiting
// rule: the request is looked at every requestTime seconds until maxTime, and after that every
// frame until it ends, however long it takes. The engine's connect and read timeouts end a dead
// server's request as failed. At most one is in flight.
#include <string>

#include "engine/net/request.h"

class DailyDownload {
 public:
  // Posts "table" = table to url; false, starting nothing, while one is still in flight.
  bool Start(const std::string& url, const std::string& table);
  bool InFlight() const { return bool(request_); }
  // Once per frame. True once, when the download has ended: body is then the answer's text,
  // empty when the request failed or the server answered with an error.
  bool Poll(float deltaTime, float requestTime, float maxTime, std::string& body);
  // Downloads ended in this process, answered or failed.
  int Answers() const { return answers_; }
  // Whether the last download ended without an answer (no server, a timeout, an error status).
  bool LastFailed() const { return lastFailed_; }

 private:
  eng::net::RequestPtr request_;
  float waited_ = 0.0f;
  float sinceLook_ = 0.0f;
  int answers_ = 0;
  bool lastFailed_ = false;
};
