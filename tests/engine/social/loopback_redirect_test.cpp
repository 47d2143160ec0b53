#include "engine/social/loopback_redirect.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace eng::social {
namespace {

// Gives 0 when no response came at all, which keeps a closed port apart from a refusal with a
// status.
int statusOf(int port, const std::string& target) {
  httplib::Client client("127.0.0.1", port);
  const auto result = client.Get(target.c_str());
  return result ? result->status : 0;
}

TEST(LoopbackRedirect, TakesOnlyTheFirstRedirectThatCarriesItsState) {
  std::string error;
  LoopbackRedirect redirect("s3cret", error);
  ASSERT_NE(redirect.port(), 0) << error;
  EXPECT_EQ(redirect.address(), "http://127.0.0.1:" + std::to_string(redirect.port()) + "/callback");
  struct Case {
    const char* target;
    int status;
  };
  // The order matters: the refused requests come while no answer is held, and the late one when
  // there is one to overwrite.
  const Case cases[] = {
      {"/callback?code=forged", 400},                  // no state
      {"/callback?code=forged&state=other", 400},      // another page's state
      {"/callback?code=forged&state=s3cre", 400},      // a prefix of it
      {"/elsewhere?code=forged&state=s3cret", 404},    // not the redirect's path
      {"/callback?code=right&state=s3cret&to=1&to=2", 200},
      {"/callback?code=late&state=s3cret", 400},       // a second answer after the first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(statusOf(redirect.port(), c.target), c.status) << c.target;
    if (c.status != 200) EXPECT_TRUE(!redirect.answer() || redirect.answer()->at("code") == "right") << c.target;
  }
  const auto answer = redirect.answer();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->at("code"), "right");
  // A parameter given twice is joined with a comma.
  EXPECT_EQ(answer->at("to"), "1,2");
  EXPECT_FALSE(answer->contains("state"));
}

TEST(LoopbackRedirect, ClosesAtOnceEvenBeforeAnyRedirect) {
  std::string error;
  int port = 0;
  {
    LoopbackRedirect redirect("x", error);
    port = redirect.port();
    ASSERT_NE(port, 0);
  }
  // The listener was destroyed with the inner block, so nothing may answer on its port.
  EXPECT_EQ(statusOf(port, "/callback?state=x"), 0);
}

}  // namespace
}  // namespace eng::social
