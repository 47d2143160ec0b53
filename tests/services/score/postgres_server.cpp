/*
 * Starts a private PostgreSQL cluster by running its command-line tools through the shell and
 * hands out database addresses on it. The constructor finds the tools, makes a folder, forks a
 * watcher, runs initdb and then starts the server on a free port. The destructor stops the server
 * and closes the pipe to the watcher, whose shell command then removes the folder. Commands that
 * touch the cluster's files go through unprivileged(), so that they run as the folder's owner.
 */
#include "tests/services/score/postgres_server.h"

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace score::testing {
namespace {

// Errors are merged into the returned text, so exceptions can quote them. status is what pclose
// gives, 0 for success. Reading lasts until every writer has closed the pipe, so a server left
// running must log elsewhere, as the -l option below arranges.
std::string capture(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::array<char, 512> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  status = ::pclose(pipe);
  return out;
}

// Binds to port 0 so that the system picks a port, reads it back and closes the socket. The port
// is free but not reserved on return.
int freePort() {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(sock);
  return ntohs(address.sin_port);
}

bool asRoot() { return ::geteuid() == 0; }

// The command as the unprivileged user that owns the cluster, run from its folder (the user may
// not be allowed into the test's own working folder).
std::string unprivileged(const std::string& folder, const std::string& command) {
  // util-linux puts runuser in /usr/sbin, which a CI's PATH may lack.
  const std::string runuser = std::filesystem::exists("/usr/sbin/runuser") ? "/usr/sbin/runuser" : "runuser";
  // As root this gives "cd FOLDER && runuser -u postgres -- COMMAND"; for other users only the cd
  // is added.
  return "cd " + folder + " && " + (asRoot() ? runuser + " -u postgres -- " + command : command);
}

}  // namespace

PostgresServer::PostgresServer() {
  int status = 0;
  bindir_ = capture("pg_config --bindir", status);
  while (!bindir_.empty() && (bindir_.back() == '\n' || bindir_.back() == ' ')) bindir_.pop_back();
  if (status != 0 || bindir_.empty()) throw std::runtime_error("pg_config --bindir failed: " + bindir_);

  std::string pattern = (std::filesystem::temp_directory_path() / "velloran-pg-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for PostgreSQL");
  folder_ = pattern;
  // The new folder belongs to root with access for its owner alone, so initdb could not write
  // there as postgres.
  if (asRoot()) {
    const passwd* user = ::getpwnam("postgres");
    if (!user) throw std::runtime_error("there is no postgres user to run PostgreSQL as");
    if (::chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) throw std::runtime_error("cannot hand " + folder_ + " to postgres");
  }

  // The watcher waits for this process to end (its pipe closes), then stops the server and
  // removes the folder, so a crashed test leaves nothing running.
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const std::string stop = unprivileged(folder_, bindir_ + "/pg_ctl -D " + folder_ + "/data -m immediate -s stop");
  const std::string cleanup = stop + " >/dev/null 2>&1; rm -rf " + folder_;
  const pid_t watcher = ::fork();
  if (watcher == 0) {
    ::close(ends[1]);
    char byte;
    // Nobody writes to this pipe: read returns 0 once the last copy of the write end is closed,
    // which is why the child closed its own copy first.
    while (::read(ends[0], &byte, 1) > 0) {
    }
    ::execl("/bin/sh", "sh", "-c", cleanup.c_str(), static_cast<char*>(nullptr));
    ::_exit(1);
  }
  ::close(ends[0]);
  watcherPipe_ = ends[1];

  // With trust no password is needed, so the addresses carry none. Skipping the syncs costs
  // nothing for data that is thrown away.
  const std::string initLog =
      capture(unprivileged(folder_, bindir_ + "/initdb -D " + folder_ + "/data -A trust -U velloran --no-sync -E UTF8"), status);
  if (status != 0) throw std::runtime_error("initdb failed:\n" + initLog);
  // Another test may take the free port before the server binds it: then try another.
  std::string startLog;
  for (int attempt = 0; attempt < 3; ++attempt) {
    port_ = freePort();
    startLog = capture(unprivileged(folder_, bindir_ + "/pg_ctl -D " + folder_ + "/data -l " + folder_ +
                                                 "/server.log -w -s -o \"-p " + std::to_string(port_) +
                                                 " -c listen_addresses=127.0.0.1 -k " + folder_ + " -c fsync=off\" start"),
                       status);
    // -w makes pg_ctl wait until the server is ready, so status 0 means it can be used at once.
    if (status == 0) return;
  }
  throw std::runtime_error("pg_ctl start failed:\n" + startLog);
}

PostgresServer::~PostgresServer() {
  int status = 0;
  capture(unprivileged(folder_, bindir_ + "/pg_ctl -D " + folder_ + "/data -m fast -s stop"), status);
  ::close(watcherPipe_);
  ::wait(nullptr);
}

std::string PostgresServer::address(const std::string& database) {
  int status = 0;
  const std::string made = capture(bindir_ + "/createdb -h 127.0.0.1 -p " + std::to_string(port_) + " -U velloran " + database, status);
  // Asking for the same name again is no error and gives the same database with its data.
  if (status != 0 && made.find("already exists") == std::string::npos)
    throw std::runtime_error("createdb " + database + " failed:\n" + made);
  return "postgresql://velloran@127.0.0.1:" + std::to_string(port_) + "/" + database;
}

PostgresServer& sharedPostgres() {
  // Built on the first call and destroyed at program exit. If the constructor throws, the next
  // call tries again.
  static PostgresServer server;
  return server;
}

}  // namespace score::testing
