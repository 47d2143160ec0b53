/*
 * Runs the social module against a local HTTP server or an address where no server is started. The
 * module's state is global, so each test that uses it calls configure first, with a fresh folder
 * for the kept login. Logins and dialogs advance only as frames run, so the tests either step
 * frames themselves or look at what is true right after opening a page.
 */
#include "engine/social/social.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/social/token_file.h"
#include "tests/engine/net/local_server.h"
#include "tests/support/test_app.h"

namespace eng::social {
namespace {
namespace fs = std::filesystem;
using net::testing::awaitDone;
using net::testing::LocalServer;

// Frames of a second: answers handed over, logins and dialogs moved on.
void runFrames(double seconds) {
  // The steady clock keeps the span right even if the system time is changed meanwhile.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    // Network answers are handed over before the step, so the step can already act on them.
    net::deliver();
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST(Social, GraphRequestsCarryTheKeptTokenAndLogOutForgetsIt) {
  LocalServer graph;
  // The handlers answer 400 unless the request carries exactly what is expected, so a status of
  // 200 in the loop below proves the contents too.
  const auto tokenOk = [](const httplib::Request& req) { return req.get_param_value("access_token") == "tok"; };
  graph.server().Get("/me", [&](const httplib::Request& req, httplib::Response& res) {
    res.status = tokenOk(req) && req.get_param_value("fields") == "first_name" ? 200 : 400;
  });
  graph.server().Post("/me/scores", [&](const httplib::Request& req, httplib::Response& res) {
    res.status = tokenOk(req) && req.get_param_value("score") == "41" ? 200 : 400;
  });
  graph.server().Post("/me/photos", [](const httplib::Request& req, httplib::Response& res) {
    // An upload is a multipart body, so the token arrives as a part of its own and is read like a
    // file, not as a parameter.
    const bool ok = req.has_file("image") && req.get_file_value("image").filename == "Screenshot.png" &&
                    req.get_file_value("image").content == "PNG" && req.get_file_value("access_token").content == "tok";
    res.status = ok ? 200 : 400;
  });
  graph.start();
  const fs::path dir = eng::testing::freshTempDir("social-graph");
  std::string error;
  // The login is written before configure runs, which has to pick it up from the folder.
  ASSERT_TRUE(keepLogin(dir, {"tok", "7"}, error)) << error;
  configure({graph.url("/"), "app", dir});
  ASSERT_TRUE(configured());
  ASSERT_TRUE(isLoggedIn());
  EXPECT_EQ(userId(), "7");
  EXPECT_EQ(graphAddress("/7/picture"), graph.url("/7/picture"));
  // These cover a GET with its own query, a POST with fields and a file upload. The token must be
  // added to all three, in the first beside an existing "?".
  for (const auto& request : {social::graph("/me?fields=first_name"), social::graph("/me/scores", "POST", {{"score", "41"}}),
                              uploadPhoto({'P', 'N', 'G'}, "Screenshot.png")}) {
    awaitDone(request);
    EXPECT_EQ(request->status(), 200) << request->url();
  }
  logOut();
  EXPECT_FALSE(isLoggedIn());
  EXPECT_EQ(userId(), "");
  // Logging out must delete the file too, or the next start would log in again.
  EXPECT_FALSE(fs::exists(dir / kTokenFileName));
}

TEST(Social, OnlyIdsOfLettersAndDigitsGoIntoAPath) {
  for (const char* id : {"10", "1234567890123456", "abc_DEF-9"}) EXPECT_TRUE(isGraphId(id)) << id;
  // Each of these would change the path or query it is put into, or is empty or not ASCII.
  for (const char* id : {"", "..", "../me/photos", "1/2", "1?x=2", "1&access_token=x", "a b", "%2e", "\xc3\xa9"})
    EXPECT_FALSE(isGraphId(id)) << id;
  // One long run of allowed characters is refused for its length alone.
  EXPECT_FALSE(isGraphId(std::string(65, '1')));
}

TEST(Social, WithoutAnApplicationIdNothingOpens) {
  // The empty second value is the application id, which by itself turns the module off.
  configure({"http://127.0.0.1:1", "", eng::testing::freshTempDir("social-off")});
  EXPECT_FALSE(configured());
  for (const AnswerPtr& answer : {logIn({"public_profile"}), openDialog("feed", {})}) {
    // The answers are finished on return, so a caller waiting on `done` is not left hanging.
    EXPECT_TRUE(answer->done);
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->error, "the social network is not set up");
  }
}

TEST(Social, ALoginPageThatAnswersWithAnotherStateNeverLogsIn) {
  LocalServer network;
  bool exchanged = false;
  network.server().Get("/dialog/oauth", [](const httplib::Request& req, httplib::Response& res) {
    // Plays a page that sends the browser back to the right address, but with a state the game
    // never issued.
    res.set_redirect(req.get_param_value("redirect_uri") + "?code=forged&state=not-the-games");
  });
  network.server().Post("/oauth/access_token", [&exchanged](const httplib::Request&, httplib::Response& res) {
    exchanged = true;
    res.set_content(R"({"access_token":"stolen"})", "application/json");
  });
  network.start();
  configure({network.url("/"), "app", eng::testing::freshTempDir("social-forged")});
  // Lets the opened address be followed without a real browser. It is switched off again below
  // because the setting outlives this test.
  Device::setBrowserFollow(true);
  const AnswerPtr answer = logIn({"public_profile"});
  runFrames(1.0);
  Device::setBrowserFollow(false);
  // The forged answer is ignored and does not end the login, which goes on waiting.
  EXPECT_FALSE(answer->done);
  EXPECT_FALSE(exchanged);
  EXPECT_FALSE(isLoggedIn());
}

// The loopback port named in the redirect address of the page last opened.
int redirectPort() {
  const std::string& url = Device::lastOpenedUrl();
  // The redirect address is itself a query value, so its colon appears encoded as %3A.
  const std::string marker = "127.0.0.1%3A";
  const auto at = url.find(marker);
  // stoi stops at the first character that is not a digit, so what follows the port does no harm.
  return at == std::string::npos ? 0 : std::stoi(url.substr(at + marker.size()));
}

TEST(Social, APageLeftUnansweredGivesWayToTheNextOfTheSamePage) {
  configure({"http://127.0.0.1:1", "app", eng::testing::freshTempDir("social-again")});
  const AnswerPtr first = logIn({"public_profile"});
  const int firstPort = redirectPort();
  const AnswerPtr dialog = openDialog("feed", {});
  // Must be read before the second login, which replaces the last opened address.
  const int dialogPort = redirectPort();
  const AnswerPtr second = logIn({"public_profile"});
  ASSERT_NE(firstPort, 0);
  ASSERT_NE(redirectPort(), firstPort);
  httplib::Client gone("127.0.0.1", firstPort);
  // No response at all: the first login's listener is closed.
  EXPECT_FALSE(gone.Get("/callback"));
  httplib::Client open("127.0.0.1", dialogPort);
  const auto answer = open.Get("/callback");
  ASSERT_TRUE(answer);
  // The dialog is a different page, so its listener lives on and refuses this request for lacking
  // a state.
  EXPECT_EQ(answer->status, 400);
  EXPECT_FALSE(first->done);
  EXPECT_FALSE(second->done);
}

}  // namespace
}  // namespace eng::social
