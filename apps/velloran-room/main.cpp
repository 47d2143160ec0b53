// velloran-room: the race room server. One log line per event on standard error; SIGTERM or
// SIGINT disconnects every peer with a reason and exits 0.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "services/room/address.h"
#include "services/room/server.h"

namespace {

// The one value shared between the signal handler and the server loop: onSignal sets it, and run()
// receives it by reference.
std::atomic<bool> gStop{false};

// Does nothing but store the flag, because a handler may interrupt the program anywhere and
// logging or disconnecting peers from here could re-enter code that is half done.
void onSignal(int) { gStop.store(true); }

void logLine(const std::string& line) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // The format yields 19 characters and a terminator, well inside the 32 bytes. gmtime makes the
  // stamp UTC, though the text carries no zone suffix.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", std::gmtime(&now));
  std::fprintf(stderr, "%s %s\n", stamp, line.c_str());
}

constexpr const char* kUsage =
    "usage: velloran-room [--listen HOST:PORT]\n"
    "  --listen HOST:PORT  UDP address to serve rooms on (default 127.0.0.1:47800; port 0: any free port)\n";

}  // namespace

int main(int argc, char** argv) {
  std::string listen(room::kDefaultAddress);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // A trailing --listen without a value fails this test and ends in the usage error below, exit
    // code 2.
    if (arg == "--listen" && i + 1 < argc) {
      listen = argv[++i];
      continue;
    }
    std::fprintf(stderr, "velloran-room: unknown argument %s\n%s", argv[i], kUsage);
    return 2;
  }
  std::string error;
  const auto address = room::parseAddress(listen, error, true);
  if (!address) {
    std::fprintf(stderr, "velloran-room: --listen: %s\n", error.c_str());
    return 2;
  }
  // Installed before the server opens, so a signal during start-up is kept in gStop for run().
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);

  room::ServerOptions options;
  options.host = address->host;
  options.port = address->port;
  options.log = logLine;
  room::Server server(options);
  if (!server.open(error)) {
    std::fprintf(stderr, "velloran-room: %s\n", error.c_str());
    return 1;
  }
  server.run(gStop);
  return 0;
}
