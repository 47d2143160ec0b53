/*
 * Runs a small HTTP server on its own thread and keeps the first redirect that carries the
 * expected state. The constructor binds the port and starts the thread; the handler stores the
 * query under the mutex, and the game thread polls for it with answer(). Destroying the object
 * stops the server and joins the thread, so the handler never outlives the members it uses.
 */
#include "engine/social/loopback_redirect.h"

#include <httplib.h>

#include <chrono>

#include "engine/base/log.h"

namespace eng::social {
namespace {

constexpr const char* kDonePage =
    "<!doctype html><meta charset=\"utf-8\"><title>Velloran</title>"
    "<p style=\"font:20px sans-serif\">Done. You can close this page and go back to the game.</p>";

}  // namespace

LoopbackRedirect::LoopbackRedirect(std::string expectedState, std::string& error)
    : expectedState_(std::move(expectedState)), server_(std::make_unique<httplib::Server>()) {
  server_->Get("/callback", [this](const httplib::Request& req, httplib::Response& res) {
    const auto state = req.params.find("state");
    std::lock_guard lock(mutex_);
    // Once an answer is kept, even a second redirect with the right state is refused.
    if (answer_ || state == req.params.end() || state->second != expectedState_) {
      log::warning("social: a redirect to the game without the state it sent was refused");
      res.status = 400;
      res.set_content("This page was not asked for by the game.", "text/plain");
      return;
    }
    Query query;
    // A repeated name becomes one comma-joined value, such as "1,2". The right side is evaluated
    // first, so contains() sees the map before query[name] adds an entry.
    for (const auto& [name, value] : req.params)
      if (name != "state") query[name] = query.contains(name) ? query[name] + "," + value : value;
    answer_ = std::move(query);
    res.set_content(kDonePage, "text/html");
  });
  // Bound here, not on the thread, so the port is known when the constructor returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    port_ = 0;
    error = "cannot listen on the loopback interface";
    return;
  }
  thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
}

LoopbackRedirect::~LoopbackRedirect() {
  // No thread was started if the bind failed.
  if (!thread_.joinable()) return;
  // A stop before the listener runs would be lost and the join would wait for ever.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  server_->stop();
  thread_.join();
}

std::string LoopbackRedirect::address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/callback"; }

std::optional<Query> LoopbackRedirect::answer() {
  std::lock_guard lock(mutex_);
  return answer_;
}

}  // namespace eng::social
