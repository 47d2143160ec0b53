// A loopback stand-in for the score server, for scenarios: a POST to /NAME answers the text of the
// file NAME in the folder it is given (one final line feed taken off, so "Done" can be written as
// an ordinary text file), and a missing file answers 404. Its first line on stdout is
// "listening on http://127.0.0.1:PORT"; it runs until it is killed.
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "services/score/score_service.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velloran_score_standin FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  httplib::Server server;
  score::configureServer(server);
  server.Post(R"(/([A-Za-z]+\.php))", [&](const httplib::Request& req, httplib::Response& res) {
    std::ifstream in(folder / req.matches[1].str(), std::ios::binary);
    if (!in) {
      res.status = 404;
      return;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    if (body.ends_with('\n')) body.pop_back();
    res.set_content(body, "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) return 1;
  std::printf("listening on http://127.0.0.1:%d\n", port);
  std::fflush(stdout);
  server.listen_after_bind();
  return 0;
}
