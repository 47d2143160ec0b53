#pragma once
// Lets the game thread cut a worker's connection while it connects, shakes hands or waits for
// the answer, so quitting never waits out a timeout. Only the host name lookup cannot be cut.
#include <mutex>

namespace eng::net {

class Hangup {
 public:
  Hangup() = default;
  Hangup(const Hangup&) = delete;
  Hangup& operator=(const Hangup&) = delete;
  ~Hangup();

  // Worker thread: a socket the client opened, before it connects.
  void watch(int socket);
  // Worker thread: the transfer is over; lets go of the socket so it closes with the client's.
  void stopWatching();
  // Any thread: shuts the watched socket and any later one down; the worker's next wait ends.
  void hangUp();
  bool hungUp() const;
  // Whether the client got as far as opening a socket, i.e. the host name was found.
  bool sawSocket() const;

 private:
  mutable std::mutex mutex_;
  // A duplicate of the client's descriptor: shutting it down cuts the same connection, and
  // since it is ours its number cannot be reused by another file while we hold it.
  int watched_ = -1;
  bool hungUp_ = false;
  bool sawSocket_ = false;
};

}  // namespace eng::net
