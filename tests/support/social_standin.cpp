// A loopback stand-in of the social network, for scenarios and for trying the login by hand.
//
//   velloran_social_standin CONFIG.json
//
// prints "listening on http://127.0.0.1:PORT" and serves until it is killed. Point the game at it:
//
//   velloran --social-server http://127.0.0.1:PORT --social-client-id standin [--browser follow]
//
// It speaks the login (/dialog/oauth, which redirects at once with a code as a player who approves
// would, and /oauth/access_token, which checks the proof key), the Graph paths the game asks for
// (/me?fields=id|first_name, /me/picture, /ID/picture, /ID/scores, /app/scores, POST /me/scores
// with "score", POST /me/photos with the file "image") and the web dialogs (/dialog/apprequests,
// /dialog/feed), each checking the access token it issued. CONFIG is a JSON object, every member
// optional:
//   "id", "name", "firstName"  the player (defaults "10", "Sam Player", "Sam")
//   "myScore"                  the player's stored score (absent: no own entry)
//   "friends"                  [{"id", "name", "score"}] in the order /app/scores answers them
//   "scores"                   "ok", "error" (a Graph error), "garbage" (not JSON), "nodata"
//                              (JSON without "data") or "delay" (no answer for 30 s); or a list
//                              of these, one for each friends' list asked for (the last repeats)
//   "picture"                  a PNG file, relative to CONFIG, served as every user's picture;
//                              absent: a text that is not a picture
//   "invited"                  how many recipients the app request dialog answers with (0: closed)
//   "login"                    "approve" (default) or "deny"
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/social/pkce.h"
#include "tests/support/serve_standin.h"

namespace {

using nlohmann::json;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string withQuery(const std::string& address, const std::string& query) {
  return address + (address.find('?') == std::string::npos ? "?" : "&") + query;
}

void graphError(httplib::Response& res, int status, const std::string& message) {
  res.status = status;
  res.set_content(json{{"error", {{"message", message}, {"type", "OAuthException"}}}}.dump(), "application/json");
}

struct Standin {
  json config;
  std::string picture;
  std::mutex mutex;
  std::map<std::string, std::string> challenges;  // code -> code_challenge
  std::string token;

  std::string text(const char* name, const char* fallback) const { return config.value(name, fallback); }

  bool authorised(const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    if (!token.empty() && req.get_param_value("access_token") == token) return true;
    graphError(res, 400, "Invalid OAuth access token");
    return false;
  }

  json user(const json& entry) const { return {{"id", entry.value("id", "")}, {"name", entry.value("name", "")}}; }

  std::size_t scoreAnswers = 0;

  std::string nextScoreMode() {
    const json modes = config.value("scores", json("ok"));
    if (!modes.is_array()) return modes.get<std::string>();
    std::lock_guard lock(mutex);
    if (modes.empty()) return "ok";
    return modes[std::min(scoreAnswers++, modes.size() - 1)].get<std::string>();
  }

  void scores(httplib::Response& res) {
    const std::string mode = nextScoreMode();
    if (mode == "error") return graphError(res, 500, "An unknown error occurred");
    if (mode == "garbage") return res.set_content("<html>Service Unavailable</html>", "text/html");
    if (mode == "nodata") return res.set_content(R"({"paging":{}})", "application/json");
    if (mode == "delay") std::this_thread::sleep_for(std::chrono::seconds(30));
    json data = json::array();
    for (const json& friendEntry : config.value("friends", json::array()))
      data.push_back({{"score", friendEntry.value("score", 0)}, {"user", user(friendEntry)}});
    res.set_content(json{{"data", data}}.dump(), "application/json");
  }

  void ownScore(httplib::Response& res) {
    json data = json::array();
    if (config.contains("myScore"))
      data.push_back({{"score", config["myScore"]}, {"user", {{"id", text("id", "10")}, {"name", text("name", "Sam Player")}}}});
    res.set_content(json{{"data", data}}.dump(), "application/json");
  }

  void serve(httplib::Server& server) {
    server.Get("/dialog/oauth", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string redirect = req.get_param_value("redirect_uri");
      const std::string state = req.get_param_value("state");
      if (req.get_param_value("client_id").empty() || redirect.empty() || state.empty() ||
          req.get_param_value("code_challenge_method") != "S256")
        return graphError(res, 400, "the login page needs client_id, redirect_uri, state and an S256 challenge");
      if (text("login", "approve") == "deny")
        return res.set_redirect(withQuery(redirect, "error=access_denied&state=" + state));
      const std::string code = eng::social::randomToken(12);
      std::lock_guard lock(mutex);
      challenges[code] = req.get_param_value("code_challenge");
      res.set_redirect(withQuery(redirect, "code=" + code + "&state=" + state));
    });
    server.Post("/oauth/access_token", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      const auto found = challenges.find(req.get_param_value("code"));
      if (found == challenges.end() || eng::social::challengeOf(req.get_param_value("code_verifier")) != found->second)
        return graphError(res, 400, "the code or its verifier is not valid");
      challenges.erase(found);
      token = eng::social::randomToken(24);
      res.set_content(json{{"access_token", token}, {"token_type", "bearer"}}.dump(), "application/json");
    });
    server.Get("/me", [this](const httplib::Request& req, httplib::Response& res) {
      if (!authorised(req, res)) return;
      const std::string fields = req.get_param_value("fields");
      if (fields == "id") return res.set_content(json{{"id", text("id", "10")}}.dump(), "application/json");
      res.set_content(json{{"first_name", text("firstName", "Sam")}, {"id", text("id", "10")}}.dump(), "application/json");
    });
    server.Get(R"(/(me|\d+)/picture)", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(picture.empty() ? std::string("not a picture") : picture, picture.empty() ? "text/plain" : "image/png");
    });
    server.Get(R"(/(\d+)/scores)", [this](const httplib::Request& req, httplib::Response& res) {
      if (authorised(req, res)) ownScore(res);
    });
    server.Get("/app/scores", [this](const httplib::Request& req, httplib::Response& res) {
      if (authorised(req, res)) scores(res);
    });
    server.Post("/me/scores", [this](const httplib::Request& req, httplib::Response& res) {
      if (!authorised(req, res)) return;
      if (!req.has_param("score")) return graphError(res, 400, "a score post needs \"score\"");
      std::printf("posted score %s\n", req.get_param_value("score").c_str());
      std::fflush(stdout);
      res.set_content(R"({"success":true})", "application/json");
    });
    server.Post("/me/photos", [this](const httplib::Request& req, httplib::Response& res) {
      if (!req.has_file("image")) return graphError(res, 400, "a photo post needs the file \"image\"");
      if (!req.has_file("access_token") || req.get_file_value("access_token").content != token)
        return graphError(res, 400, "Invalid OAuth access token");
      res.set_content(R"({"id":"1","post_id":"10_1"})", "application/json");
    });
    server.Get("/dialog/apprequests", [this](const httplib::Request& req, httplib::Response& res) {
      std::string to;
      for (int i = 0; i < config.value("invited", 0); ++i) to += (i ? "," : "") + std::to_string(100 + i);
      const std::string redirect = req.get_param_value("redirect_uri");
      res.set_redirect(withQuery(redirect, to.empty() ? "error_code=4201" : "request=1&to=" + to));
    });
    server.Get("/dialog/feed", [](const httplib::Request& req, httplib::Response& res) {
      res.set_redirect(withQuery(req.get_param_value("redirect_uri"), "post_id=10_2"));
    });
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velloran_social_standin CONFIG.json\n");
    return 2;
  }
  const std::filesystem::path configPath = argv[1];
  Standin standin;
  standin.config = json::parse(readFile(configPath), nullptr, false);
  if (!standin.config.is_object()) {
    std::fprintf(stderr, "%s: not a JSON object\n", argv[1]);
    return 2;
  }
  if (standin.config.contains("picture"))
    standin.picture = readFile(configPath.parent_path() / standin.config["picture"].get<std::string>());
  httplib::Server server;
  standin.serve(server);
  return ServeStandin(server);
}
