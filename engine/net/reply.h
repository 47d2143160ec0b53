#pragma once
// What a request ends with, as a worker hands it to the game thread.
#include <string>

namespace eng::net {

enum class RequestState { pending, finished, failed };

struct Reply {
  RequestState state = RequestState::failed;
  int status = 0;     // 0 when no answer arrived
  std::string error;  // empty when finished
  std::string body;
};

}  // namespace eng::net
