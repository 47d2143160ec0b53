// velloran-room as an operator runs it: it says where it listens, and SIGTERM ends it cleanly,
// telling the players why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>

#include "tests/services/room/room_peer.h"

namespace room {
namespace {

// Runs the server binary as a child whose stderr is a pipe, which line() reads one log line at a
// time, giving an empty string at end of file. The destructor kills and reaps the child only while
// pid is positive.
struct RoomProcess {
  pid_t pid = -1;
  FILE* err = nullptr;

  bool start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid = fork();
    if (pid == 0) {
      dup2(fds[1], 2);
      close(fds[0]);
      close(fds[1]);
      execl(VELLORAN_ROOM_BINARY, VELLORAN_ROOM_BINARY, "--listen", "127.0.0.1:0", static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied from
      // the test process.
      _exit(127);
    }
    // While the parent held this write end open, reading the log to its end would never finish.
    close(fds[1]);
    err = fdopen(fds[0], "r");
    return pid > 0 && err;
  }
  std::string line() {
    char buffer[512];
    return std::fgets(buffer, sizeof buffer, err) ? std::string(buffer) : std::string();
  }
  ~RoomProcess() {
    if (err) std::fclose(err);
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

TEST(RoomProcess, SigtermDisconnectsEveryPeerWithAReasonAndExitsZero) {
  RoomProcess server;
  ASSERT_TRUE(server.start());
  const std::string first = server.line();
  std::smatch found;
  ASSERT_TRUE(std::regex_search(first, found, std::regex("listening on 127\\.0\\.0\\.1:(\\d+)"))) << first;
  const auto port = std::uint16_t(std::stoi(found[1]));

  testing::RoomPeer a, b;
  ASSERT_TRUE(a.enter(port));
  ASSERT_TRUE(b.enter(port));
  Message create;
  create.type = Type::createRoom;
  a.send(create);
  ASSERT_TRUE(a.expect(Type::joined));

  ASSERT_EQ(kill(server.pid, SIGTERM), 0);
  // Polls both peers in turn so that each can take in its disconnect. With no traffic the limit is
  // about 400 × 4 ms = 1.6 s.
  for (int i = 0; i < 400 && (a.isConnected() || b.isConnected()); ++i) {
    a.poll(std::chrono::milliseconds(2));
    b.poll(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(a.disconnectReason(), DisconnectReason::serverShutdown);
  EXPECT_EQ(b.disconnectReason(), DisconnectReason::serverShutdown);
  int status = 0;
  ASSERT_EQ(waitpid(server.pid, &status, 0), server.pid);
  // The child is already reaped, so the destructor must not signal a pid that the system may have
  // reused.
  server.pid = -1;
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string rest, line;
  while (!(line = server.line()).empty()) rest += line;
  EXPECT_NE(rest.find("disconnecting 2 peers"), std::string::npos) << rest;
}

}  // namespace
}  // namespace room
