// A loopback stand-in for the score server, for scenarios: a POST to /NAME.php, or a GET of a path
// ending in /NAME (the geocoder's .../geocode/xml), answers the text of the file NAME in the folder
// it is given (one final line feed taken off, so "Done" can be written as an ordinary text file;
// a file holding "@silent" keeps the request 30 s unanswered), and a missing file answers 404.
// Its first line on stdout is
// "listening on http://127.0.0.1:PORT"; it runs until it is killed.
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "services/score/score_service.h"
#include "tests/support/serve_standin.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velloran_score_standin FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  httplib::Server server;
  score::configureServer(server);
  const auto answer = [&](const httplib::Request& req, httplib::Response& res) {
    std::ifstream in(folder / req.matches[1].str(), std::ios::binary);
    if (!in) {
      res.status = 404;
      return;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    if (body.ends_with('\n')) body.pop_back();
    // A server that takes the request and then says nothing, for the client's read timeout.
    if (body == "@silent") std::this_thread::sleep_for(std::chrono::seconds(30));
    res.set_content(body, "text/plain");
  };
  server.Post(R"(/([A-Za-z]+\.php))", answer);
  server.Get(R"(/(?:[A-Za-z]+/)*([A-Za-z]+))", answer);
  return ServeStandin(server);
}
