// Shutting the net module down while requests are out: quitting must never wait on a server.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/net/http.h"
#include "local_server.h"

namespace eng::net {
namespace {

using Clock = std::chrono::steady_clock;
using testing::awaitDone;
using testing::Gate;
using testing::LocalServer;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class ShutdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    local_.server().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      ++held_;
      gate_.waitOpen();
      response.set_content("late", "text/plain");
    });
    local_.server().Get("/quick", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("quick", "text/plain");
    });
    local_.start();
  }

  void TearDown() override {
    gate_.open();
    shutdown();
    setTimeouts(defaultConnectSeconds, defaultReadSeconds);
  }

  std::atomic<int> held_ = 0;
  Gate gate_;
  LocalServer local_;
};

TEST_F(ShutdownTest, CutsRunningAndWaitingRequestsAtOnce) {
  // More than there are workers, so some are still waiting their turn.
  std::vector<RequestPtr> requests;
  for (int i = 0; i < 8; ++i) requests.push_back(get(local_.url("/slow")));
  for (int i = 0; i < 1000 && held_ == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_GT(held_, 0);

  const auto start = Clock::now();
  shutdown();
  // The server holds its answers for five seconds; shutting down must not wait for them.
  EXPECT_LT(secondsSince(start), 2.0);
  for (const auto& request : requests) {
    EXPECT_EQ(request->state(), RequestState::failed);
    EXPECT_EQ(request->error(), "shut down");
  }
  shutdown();
}

TEST_F(ShutdownTest, CutsAConnectionStillInItsHandshake) {
  testing::StalledListener stalled;
  auto request = get(stalled.url());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  const auto start = Clock::now();
  shutdown();
  EXPECT_LT(secondsSince(start), 2.0);  // the connect timeout is ten
  EXPECT_EQ(request->error(), "shut down");
}

TEST_F(ShutdownTest, RequestsAfterAShutdownRunAgain) {
  shutdown();
  auto request = get(local_.url("/quick"));
  awaitDone(request);
  EXPECT_EQ(request->state(), RequestState::finished) << request->error();
  EXPECT_EQ(request->text(), "quick");
}

}  // namespace
}  // namespace eng::net
