/*
 * Keeps a duplicate of the socket in use, so that one thread can shut down a connection another is
 * blocked on; one mutex guards the duplicate and both flags.
 */
#include "engine/net/hangup.h"

#include <sys/socket.h>
#include <unistd.h>

namespace eng::net {

Hangup::~Hangup() {
  if (watched_ >= 0) ::close(watched_);
}

void Hangup::watch(int socket) {
  std::lock_guard lock(mutex_);
  sawSocket_ = true;
  // hangUp() came before this socket was handed over, so the cut is made here instead.
  if (hungUp_) {
    ::shutdown(socket, SHUT_RDWR);
    return;
  }
  if (watched_ >= 0) ::close(watched_);
  watched_ = ::dup(socket);
}

void Hangup::stopWatching() {
  std::lock_guard lock(mutex_);
  if (watched_ >= 0) ::close(watched_);
  watched_ = -1;
}

void Hangup::hangUp() {
  std::lock_guard lock(mutex_);
  hungUp_ = true;
  if (watched_ >= 0) ::shutdown(watched_, SHUT_RDWR);
}

bool Hangup::hungUp() const {
  std::lock_guard lock(mutex_);
  return hungUp_;
}

bool Hangup::sawSocket() const {
  std::lock_guard lock(mutex_);
  return sawSocket_;
}

}  // namespace eng::net
