#pragma once
// One HTTP exchange, run to its end on a worker thread.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/net/hangup.h"
#include "engine/net/reply.h"
#include "engine/net/url.h"

namespace eng::net {

struct Exchange {
  std::string method;
  Url url;
  std::string contentType;  // of the body; empty when there is none
  std::string body;
  double connectSeconds = 0.0;
  double readSeconds = 0.0;  // the longest silence while sending or receiving
};

// No answer the game asks for comes near this; a larger one is a broken or hostile server.
inline constexpr std::size_t maxAnswerBytes = std::size_t{64} << 20;

// Blocks until the answer is in, the exchange failed, or hangup cut it ("shut down").
// reportProgress gets the share of the answer received, when its length is known.
Reply transfer(const Exchange& exchange, Hangup& hangup, const std::function<void(float)>& reportProgress);

}  // namespace eng::net
