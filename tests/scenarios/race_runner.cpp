// Runs a race scenario: NAME.a.race, NAME.b.race (and NAME.c.race) played by paced headless
// games at the same time, each on a data folder of its own, against a velloran-room this runner
// starts on a free port, or against none ("# server: none": the first game to go online hosts,
// on that same free port). Lines a script may carry for the runner:
//   # server: none               no room server: a game hosts
//   # stop-server-when: FILE     SIGTERM the room server once every game has written FILE (a dump)
//                                into its data folder
//   # start-after: S             start this game S seconds after the others
//   # same-within: FILE PATH MS  after the games, PATH of the dump FILE each game wrote into its
//                                data folder differs by at most MS between the games
//   # files: FOLDER              copies the files of FOLDER (beside the scripts) into each game's
//                                data folder, which is where a game's relative paths start
//   # host: offscreen            this game draws (offscreen, under Xvfb) instead of running headless
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Directives {
  bool server = true;
  std::string stopServerWhen;
  double startAfter = 0.0;
  std::vector<std::string> sameWithin;  // "FILE PATH MS"
  std::string files;
  bool draws = false;
};

Directives readDirectives(const fs::path& script) {
  Directives d;
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);) {
    auto value = [&](const std::string& key) -> std::optional<std::string> {
      const std::string prefix = "# " + key + ":";
      if (line.rfind(prefix, 0) != 0) return std::nullopt;
      std::string v = line.substr(prefix.size());
      v.erase(0, v.find_first_not_of(' '));
      return v;
    };
    if (auto v = value("server")) d.server = *v != "none";
    if (auto v = value("stop-server-when")) d.stopServerWhen = *v;
    if (auto v = value("start-after")) d.startAfter = std::stod(*v);
    if (auto v = value("same-within")) d.sameWithin.push_back(*v);
    if (auto v = value("host")) d.draws = *v == "offscreen";
    if (auto v = value("files")) d.files = *v;
  }
  return d;
}

// A UDP port nobody holds at this moment, from the system.
int freeUdpPort() {
  const int s = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
  close(s);
  return ntohs(a.sin_port);
}

pid_t spawn(const std::vector<std::string>& args, const fs::path& output, const fs::path& workDir) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  std::error_code ec;
  fs::current_path(workDir, ec);
  if (FILE* out = std::fopen(output.c_str(), "w")) {
    dup2(fileno(out), 1);
    dup2(fileno(out), 2);
  }
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::optional<double> numberAt(const fs::path& file, const std::string& path) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  std::stringstream parts(path);
  for (std::string part; std::getline(parts, part, '.');) {
    if (!j.is_object() || !j.contains(part)) return std::nullopt;
    j = j[part];
  }
  return j.is_number() ? std::optional<double>(j.get<double>()) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::cerr << "usage: race_runner GAME ROOM DATA CONTENT SCRIPT...\n";
    return 2;
  }
  // Games start in their own folders, so every path is made whole first.
  const std::string game = fs::absolute(argv[1]).string(), roomServer = fs::absolute(argv[2]).string();
  const fs::path data = fs::absolute(argv[3]);
  const std::string content = std::string(argv[4]) == "-" ? "-" : fs::absolute(argv[4]).string();
  std::vector<fs::path> scripts;
  for (int i = 5; i < argc; ++i) scripts.push_back(fs::absolute(argv[i]));
  fs::remove_all(data);
  fs::create_directories(data);

  std::vector<Directives> directives;
  for (const auto& s : scripts) directives.push_back(readDirectives(s));
  const int port = freeUdpPort();
  const std::string address = "127.0.0.1:" + std::to_string(port);

  pid_t server = -1;
  if (directives[0].server) {
    server = spawn({roomServer, "--listen", address}, data / "room-server.log", data);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }

  struct Game {
    pid_t pid = -1;
    fs::path folder;
    int status = -1;
  };
  std::vector<Game> games(scripts.size());
  const auto begin = Clock::now();
  auto launch = [&](std::size_t i) {
    games[i].folder = data / scripts[i].stem().extension().string().substr(1);
    fs::create_directories(games[i].folder);
    if (!directives[0].files.empty())
      fs::copy(scripts[0].parent_path() / directives[0].files, games[i].folder, fs::copy_options::recursive);
    std::vector<std::string> args = {game, directives[i].draws ? "--offscreen" : "--headless", "--paced", "--seed", "1", "--data-dir",
                                     games[i].folder.string(), "--script", scripts[i].string(),
                                     "--room-server", address,
                                     // Each game's own score service takes a free port too.
                                     "--score-listen", "127.0.0.1:0"};
    if (!content.empty() && content != "-") args.insert(args.end(), {"--content-dir", content});
    games[i].pid = spawn(args, games[i].folder / "output.txt", games[i].folder);
  };

  // Every game ends within this time, or it is stopped and the race fails.
  constexpr auto kLongest = std::chrono::seconds(90);
  std::size_t running = 0;
  std::vector<bool> started(games.size(), false);
  bool serverStopped = false;
  while (true) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
    for (std::size_t i = 0; i < games.size(); ++i)
      if (!started[i] && elapsed >= directives[i].startAfter) {
        launch(i);
        started[i] = true;
        ++running;
      }
    const std::string& signal = directives[0].stopServerWhen;
    if (server > 0 && !serverStopped && !signal.empty() &&
        std::all_of(games.begin(), games.end(), [&](const Game& g) { return g.pid > 0 && fs::exists(g.folder / signal); })) {
      kill(server, SIGTERM);
      serverStopped = true;
    }
    for (auto& g : games) {
      if (g.pid <= 0 || g.status != -1) continue;
      int status = 0;
      if (waitpid(g.pid, &status, WNOHANG) == g.pid) {
        g.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        --running;
      }
    }
    const bool allStarted = std::all_of(started.begin(), started.end(), [](bool s) { return s; });
    if (allStarted && running == 0) break;
    if (Clock::now() - begin > kLongest) {
      for (auto& g : games)
        if (g.status == -1 && g.pid > 0) {
          kill(g.pid, SIGKILL);
          waitpid(g.pid, nullptr, 0);
          g.status = 124;
        }
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (server > 0) {
    if (!serverStopped) kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
  }

  int result = 0;
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (games[i].status == 0) continue;
    result = 1;
    std::cerr << scripts[i].string() << " failed (" << games[i].status << "):\n"
              << slurp(games[i].folder / "output.txt") << "\nlog: " << (games[i].folder / "velloran.log").string() << "\n";
  }
  for (const auto& rule : directives[0].sameWithin) {
    std::stringstream in(rule);
    std::string file, path;
    double limit = 0;
    in >> file >> path >> limit;
    std::vector<double> values;
    for (const auto& g : games)
      if (auto v = numberAt(g.folder / file, path)) values.push_back(*v);
    if (values.size() != games.size()) {
      std::cerr << "same-within: " << path << " is missing from " << file << " of some game\n";
      result = 1;
      continue;
    }
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    if (*hi - *lo > limit) {
      std::cerr << "same-within: " << path << " differs by " << (*hi - *lo) << " (at most " << limit << ")\n";
      result = 1;
    }
  }
  if (result != 0 && server > 0) std::cerr << "room server log:\n" << slurp(data / "room-server.log");
  std::cerr << "race took " << std::chrono::duration<double>(Clock::now() - begin).count() << " s\n";
  return result;
}
