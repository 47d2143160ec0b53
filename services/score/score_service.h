#pragma once
// The score web service: the game's six scripts over HTTP, stored in SQLite or PostgreSQL.
// Used by velloran-score and, in-process, by the game itself.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/score/civil_date.h"

namespace httplib {
class Server;
}

namespace score {

struct ServiceSettings {
  // A SQLite file or a postgresql:// address.
  std::string database;
  std::filesystem::path catalogue;
  // The day the daily mission and challenge are drawn for; called from the service's threads.
  std::function<CivilDate()> today = utcToday;
  // One line per request and per problem; called from the service's threads.
  std::function<void(std::string_view)> log;
};

// An address the service cannot listen on.
class ListenError : public std::runtime_error {
 public:
  ListenError(const std::string& what, bool addressInUse) : std::runtime_error(what), addressInUse_(addressInUse) {}
  // Another program (another copy of the game, say) already listens there.
  bool addressInUse() const { return addressInUse_; }

 private:
  bool addressInUse_;
};

// How every server of ours answers: a port of its own, no delayed small packets (a keep-alive post would otherwise
// wait for the peer's delayed acknowledgement), an 8 KiB body at most, a silent client dropped
// after 5 s, up to 100 requests on one kept-alive connection.
void configureServer(httplib::Server& server);

class ScoreService {
 public:
  explicit ScoreService(ServiceSettings settings);
  // Stops, lets the requests in flight finish, stores what was answered and closes the database.
  ~ScoreService();

  // Binds the address (port 0: any free port) and returns the port. Throws ListenError.
  int bind(const std::string& host, int port);
  // Opens the database and loads the catalogue into it. Throws DatabaseError or CatalogueError.
  void open();
  // Answers requests until stop(); returns at once if stop() came first.
  void serve();
  // From any thread, at any time; serve() returns once the requests in flight are answered.
  void stop();

  // What the log may show of the database.
  std::string databaseName() const;

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace score
