// velloran-score as an operator runs it: its flags, its exits, and a SIGTERM that loses nothing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/services/score/running_service.h"
#include "tests/support/test_app.h"

namespace score::testing {
namespace {

namespace fs = std::filesystem;

// The program started with its stdout on a pipe and its stderr in a file.
class ScoreApp {
 public:
  ScoreApp(std::vector<std::string> arguments, fs::path errors) : errors_(std::move(errors)) {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      // Ends with the test, even one that crashed or was killed.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::dup2(ends[1], 1);
      const int err = ::open(errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(err, 2);
      ::close(ends[0]);
      std::vector<char*> argv{const_cast<char*>(VELLORAN_SCORE_APP)};
      for (auto& a : arguments) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(ends[1]);
    out_ = ::fdopen(ends[0], "r");
  }
  ~ScoreApp() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::fclose(out_);
  }

  // The first line on stdout, or empty once the program ended without one.
  std::string firstLine() {
    char line[256] = {};
    if (!std::fgets(line, sizeof line, out_)) return {};
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
  int port() {
    const std::string line = firstLine();
    EXPECT_TRUE(line.starts_with("listening on http://127.0.0.1:")) << line;
    return std::stoi(line.substr(line.rfind(':') + 1));
  }
  void signal(int number) { ::kill(pid_, number); }
  int exitCode() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string errors() const {
    std::ifstream in(errors_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  fs::path errors_;
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

std::string catalogueFlag() { return sampleCatalogue().string(); }

TEST(ScoreApp, ABadFlagExitsTwoWithTheUsage) {
  const auto dir = eng::testing::freshTempDir("score-flags");
  const std::string db = (dir / "s.sqlite").string();
  const std::vector<std::vector<std::string>> cases{
      {"--db", db, "--nope"}, {"--db"}, {"--db", db, "--listen", "8711"}, {"--db", db, "--listen", "h:99999"}, {}};
  for (const auto& arguments : cases) {
    ScoreApp app(arguments, dir / "err.txt");
    EXPECT_EQ(app.exitCode(), 2);
    EXPECT_NE(app.errors().find("usage: velloran-score"), std::string::npos) << app.errors();
  }
}

TEST(ScoreApp, WhatItCannotOpenStopsItWithOneLineNamingIt) {
  const auto dir = eng::testing::freshTempDir("score-start");
  const fs::path junk = dir / "junk.sqlite";
  std::ofstream(junk) << std::string(4096, 'x');
  const fs::path brokenCatalogue = dir / "daily.json";
  std::ofstream(brokenCatalogue) << R"({"missions": [{"count": 1}], "challenges": []})";

  // Another program holds the address.
  const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::listen(holder, 1);
  socklen_t length = sizeof address;
  ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string held = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));

  const std::string good = (dir / "good.sqlite").string();
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--db", junk.string(), "--catalogue", catalogueFlag(), "--listen", "127.0.0.1:0"}, junk.string()},
      {{"--db", good, "--catalogue", brokenCatalogue.string(), "--listen", "127.0.0.1:0"},
       brokenCatalogue.string() + ": /missions/0/pickupKind"},
      {{"--db", good, "--catalogue", (dir / "none.json").string(), "--listen", "127.0.0.1:0"}, "none.json"},
      {{"--db", good, "--catalogue", catalogueFlag(), "--listen", held}, held},
      {{"--db", (dir / "no-such-folder" / "s.sqlite").string(), "--catalogue", catalogueFlag(), "--listen",
        "127.0.0.1:0"},
       "no-such-folder/s.sqlite cannot be opened"},
  };
  for (const auto& [arguments, named] : cases) {
    ScoreApp app(arguments, dir / "err.txt");
    EXPECT_EQ(app.exitCode(), 1);
    const std::string errors = app.errors();
    EXPECT_NE(errors.find(named), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
  ::close(holder);
}

TEST(ScoreApp, APostgresAddressIsNeverShownWithItsPassword) {
  const auto dir = eng::testing::freshTempDir("score-secret");
  // Port 1 on loopback: nothing answers there.
  ScoreApp app({"--db", "postgresql://player:hunter22@127.0.0.1:1/scores?password=hunter33&connect_timeout=2",
                "--catalogue", catalogueFlag(), "--listen", "127.0.0.1:0"},
               dir / "err.txt");
  EXPECT_EQ(app.exitCode(), 1);
  const std::string errors = app.errors();
  EXPECT_NE(errors.find("postgresql://player@127.0.0.1:1/scores?connect_timeout=2"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("hunter"), std::string::npos) << errors;
}

std::string pragma(const fs::path& file, const char* text) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::string value;
  sqlite3_exec(
      db, text,
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        return 0;
      },
      &value, nullptr);
  sqlite3_close(db);
  return value;
}

TEST(ScoreApp, SigtermStopsAtOnceAndEveryDoneIsOnDisk) {
  const auto dir = eng::testing::freshTempDir("score-sigterm");
  const fs::path db = dir / "scores.sqlite";
  std::atomic<int> done = 0;
  {
    ScoreApp app({"--db", db.string(), "--catalogue", catalogueFlag(), "--listen", "127.0.0.1:0"}, dir / "err.txt");
    const int port = app.port();
    std::vector<std::thread> players;
    for (int t = 0; t < 4; ++t)
      players.emplace_back([&, t] {
        for (int i = 0; i < 50; ++i) {
          const std::string body = "table=useCorvane&idUser=t" + std::to_string(t) + "p" + std::to_string(i) +
                                   "&name=P&avatar=Null&score=" + std::to_string(t * 100 + i) +
                                   "&country=US&win=0&lose=0&fail=0";
          if (request(port, "POST", "/PostScoreCorvane.php", body).body == "Done") ++done;
        }
      });
    // Stop it while the players are still posting.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const auto asked = std::chrono::steady_clock::now();
    app.signal(SIGTERM);
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(3));
    for (auto& player : players) player.join();
  }
  EXPECT_GT(done.load(), 0);
  EXPECT_EQ(pragma(db, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(pragma(db, "SELECT count(*) FROM players"), std::to_string(done.load()));

  ScoreApp again({"--db", db.string(), "--catalogue", catalogueFlag(), "--listen", "127.0.0.1:0"}, dir / "err.txt");
  const int port = again.port();
  const std::string world = request(port, "POST", "/GetScoreCorvane.php", "table=useCorvane&limit=1").body;
  EXPECT_EQ(world.rfind("P;Null;", 0), 0u) << world;
  again.signal(SIGINT);
  EXPECT_EQ(again.exitCode(), 0);
}

}  // namespace
}  // namespace score::testing
