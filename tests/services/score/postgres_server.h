#pragma once
// A real PostgreSQL server for the tests: initdb into a temporary folder and pg_ctl start on a free
// loopback port, run as the package's postgres user when the tests run as root (initdb refuses
// root). A watcher process stops it and removes the folder even if the tests die.
#include <string>

namespace score::testing {

class PostgresServer {
 public:
  // Starts the server; throws std::runtime_error with initdb's or pg_ctl's log when it cannot.
  PostgresServer();
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  // postgresql://velloran@127.0.0.1:PORT/NAME, a database of its own for each name.
  std::string address(const std::string& database);

 private:
  std::string run(const std::string& command) const;
  std::string folder_;
  std::string bindir_;
  int port_ = 0;
  int watcherPipe_ = -1;
};

// One server for the whole test program, started on first use.
PostgresServer& sharedPostgres();

}  // namespace score::testing
