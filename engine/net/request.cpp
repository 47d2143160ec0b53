#include "engine/net/request.h"

namespace eng::net {

void Request::complete(Reply reply) {
  state_ = reply.state;
  status_ = reply.status;
  error_ = std::move(reply.error);
  // An error page arrives whole too, so only a broken transfer leaves the progress where it was.
  if (status_ != 0) progress_ = 1.0f;
  bytes_.assign(reply.body.begin(), reply.body.end());
  text_ = std::move(reply.body);
}

}  // namespace eng::net
