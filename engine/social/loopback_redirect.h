#pragma once
// A one-shot listener on the loopback interface that a login or dialog page in the browser is
// sent back to. It takes only the redirect that carries the state value it was made with; anything
// else is refused, so a page elsewhere cannot hand the game a code or an answer of its own.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace eng::social {

using Query = std::map<std::string, std::string>;

class LoopbackRedirect {
 public:
  // Listens on 127.0.0.1 on a free port; `error` says why when it cannot (then port() is 0).
  LoopbackRedirect(std::string expectedState, std::string& error);
  ~LoopbackRedirect();
  LoopbackRedirect(const LoopbackRedirect&) = delete;
  LoopbackRedirect& operator=(const LoopbackRedirect&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT/callback"
  std::string address() const;
  // Game thread: the accepted redirect's query, once it has come.
  std::optional<Query> answer();

 private:
  std::string expectedState_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::optional<Query> answer_;
};

}  // namespace eng::social
