/*
 * Chooses the room server and, for a loopback address, runs one inside the game on a thread of its
 * own. ConfigureRoomServer has to come first, since ConnectRoomServer does nothing without a
 * stored address.
 */
#include "multiplayer/room_server_setting.h"

#include <atomic>
#include <memory>
#include <thread>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/net/room_connection.h"
#include "services/room/address.h"
#include "services/room/server.h"

namespace {

// The room server a game runs for itself and for a second copy on the same machine.
class HostedRoomServer {
 public:
  // Destroying a std::thread that is still joinable would terminate the process.
  ~HostedRoomServer() { stop(); }

  // Call only while not running, because assigning over a joinable thread also terminates. A
  // failed open is an expected case: another copy may already serve the address.
  bool start(const room::Address& address) {
    room::ServerOptions options;
    options.host = address.host;
    options.port = address.port;
    options.log = [](const std::string& line) { eng::log::info("room server: {}", line); };
    auto server = std::make_unique<room::Server>(options);
    std::string error;
    if (!server->open(error)) {
      eng::log::info("room server: {}; connecting to whoever serves it", error);
      return false;
    }
    server_ = std::move(server);
    stop_ = false;
    thread_ = std::thread([this] { server_->run(stop_); });
    return true;
  }

  // The order matters: the thread uses server_ until run returns, so the flag is raised, the
  // thread joined, and only then the server destroyed.
  void stop() {
    if (!thread_.joinable()) return;
    stop_ = true;
    thread_.join();
    server_.reset();
  }

  bool running() const { return thread_.joinable(); }

 private:
  std::unique_ptr<room::Server> server_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

HostedRoomServer& hosted() {
  static HostedRoomServer server;
  return server;
}

}  // namespace

void ConfigureRoomServer(const eng::App& app) {
  auto& connection = eng::net::roomConnection();
  const std::string text = app.options().gameValue(kRoomServerFlag).value_or(std::string(room::kDefaultAddress));
  if (text == "off") {
    connection.setServer(std::nullopt);
    return;
  }
  std::string error;
  auto address = room::parseAddress(text, error);
  if (!address) {
    eng::log::error("{}: {}; racing is off", kRoomServerFlag, error);
    connection.setServer(std::nullopt);
    return;
  }
  connection.setServer(*address);
}

void ConnectRoomServer() {
  auto& connection = eng::net::roomConnection();
  if (!connection.server() || connection.state() != eng::net::RoomState::offline) return;
  const room::Address& address = *connection.server();
  // If hosting fails, the connection is still attempted, now to whoever holds the address.
  if (room::isLoopback(address) && !hosted().running()) connection.setHosting(hosted().start(address));
  connection.connect(std::string(kRaceGameVersion));
}

void StopHostedRoomServer() {
  hosted().stop();
  eng::net::roomConnection().setHosting(false);
}
