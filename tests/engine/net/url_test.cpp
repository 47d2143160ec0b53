#include "engine/net/url.h"

#include <gtest/gtest.h>

namespace eng::net {
namespace {

TEST(ParseUrl, SplitsAddressesIntoWhatAConnectionNeeds) {
  const struct {
    std::string text;
    std::string scheme;
    std::string host;
    int port;
    std::string target;
  } cases[] = {
      {"http://score.example.com/GetScore.php", "http", "score.example.com", 80, "/GetScore.php"},
      {"HTTPS://Example.com", "https", "Example.com", 443, "/"},
      {"http://127.0.0.1:8080?latlng=1,2&sensor=true", "http", "127.0.0.1", 8080, "/?latlng=1,2&sensor=true"},
      {"http://[::1]:9000/a/b?c=d#top", "http", "::1", 9000, "/a/b?c=d"},
      {" http://host/avatar%20one.png\r\n", "http", "host", 80, "/avatar%20one.png"},
      {"http://my_host/", "http", "my_host", 80, "/"},
  };
  for (const auto& c : cases) {
    const auto parsed = parseUrl(c.text);
    ASSERT_TRUE(parsed.url) << c.text << ": " << parsed.error;
    EXPECT_EQ(parsed.url->scheme, c.scheme) << c.text;
    EXPECT_EQ(parsed.url->host, c.host) << c.text;
    EXPECT_EQ(parsed.url->port, c.port) << c.text;
    EXPECT_EQ(parsed.url->target, c.target) << c.text;
  }
}

TEST(ParseUrl, RefusesWhatCannotBeSentSafely) {
  const struct {
    std::string text;
    std::string reason;
  } cases[] = {
      {"  ", "empty"},
      {"score.example.com/GetScore.php", "no http:// or https://"},
      {"file:///etc/passwd", "scheme \"file\" is not supported"},
      {"http:///path", "no host"},
      {"http://user:pass@host/", "user name or password"},
      {"http://host:0/", "port \"0\""},
      {"http://host:80x/", "port \"80x\""},
      {"http://host:/", "port \"\""},
      {"http://ho st/", "\"ho st\" is not a host name"},
      {"http://host/a\r\nX-Injected: 1", "control character"},
      {"http://[::1/", "no closing ]"},
      {"http://[::1]x/", "unexpected \"x\""},
  };
  for (const auto& c : cases) {
    const auto parsed = parseUrl(c.text);
    EXPECT_FALSE(parsed.url) << c.text;
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << c.text << ": " << parsed.error;
  }
}

TEST(LoggableUrl, KeepsQueryNamesButNotTheirValues) {
  const std::pair<std::string, std::string> cases[] = {
      {"http://host/GetScore.php", "http://host/GetScore.php"},
      {"http://maps/geocode/xml?latlng=21.0,105.8&sensor=true", "http://maps/geocode/xml?latlng=…&sensor=…"},
      {"https://graph/me?access_token=abc&flag#frag", "https://graph/me?access_token=…&flag"},
      {"http://host/?", "http://host/?"},
  };
  for (const auto& [url, logged] : cases) EXPECT_EQ(loggableUrl(url), logged) << url;
}

}  // namespace
}  // namespace eng::net
