#include "local_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <stdexcept>

#include "engine/net/http.h"

namespace eng::net::testing {
namespace {

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(std::uint16_t(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

int boundSocket() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  auto address = loopback(0);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot bind a test socket");
  }
  return fd;
}

int portOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

}  // namespace

void Gate::open() {
  {
    std::lock_guard lock(mutex_);
    open_ = true;
  }
  opened_.notify_all();
}

bool Gate::waitOpen(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return opened_.wait_for(lock, limit, [this] { return open_; });
}

LocalServer::LocalServer() : LocalServer(std::make_unique<httplib::Server>()) {}

LocalServer::LocalServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind the test server");
}

LocalServer::~LocalServer() {
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

void LocalServer::start() {
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() only reaches a server that is already running.
  for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

std::string LocalServer::url(std::string_view path) const {
  const bool secure = dynamic_cast<const httplib::SSLServer*>(server_.get()) != nullptr;
  return fmt::format("{}://127.0.0.1:{}{}", secure ? "https" : "http", port_, path);
}

int closedPort() {
  const int fd = boundSocket();
  const int port = portOf(fd);
  ::close(fd);
  return port;
}

StalledListener::StalledListener() {
  listener_ = boundSocket();
  port_ = portOf(listener_);
  // With a backlog of 0 one connection completes; it is never accepted, so the queue stays full
  // and the kernel drops every later handshake.
  ::listen(listener_, 0);
  for (int& filler : fillers_) {
    filler = ::socket(AF_INET, SOCK_STREAM, 0);
    ::fcntl(filler, F_SETFL, O_NONBLOCK);
    auto address = loopback(port_);
    ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

StalledListener::~StalledListener() {
  for (const int filler : fillers_) ::close(filler);
  ::close(listener_);
}

std::string StalledListener::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void awaitDone(const RequestPtr& request) {
  for (int i = 0; i < 2500 && !request->isDone(); ++i) {
    deliver();
    if (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace eng::net::testing
