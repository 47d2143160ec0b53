// The score service under load, in-process on loopback with a temporary SQLite file.
// Posts: 8 client threads with keep-alive post a mix of new and returning players; posts/s, p50
// and p99 are printed beside the same figures for a server that answers "Done" without storing
// (same run, same threads, the two measured in alternating half-second turns). Targets: at least 20,000 posts/s with p99 <= 5 ms on 8 cores or more,
// and on any machine at least half the posts/s of the server that does not store.
// Reads: the world and country top 30 over HTTP on a table of 1,000,000 players, beside a bare
// indexed SELECT of the same rows on the same file. Target: a top-30 read <= 1 ms.
#include <httplib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "services/score/connection.h"
#include "services/score/score_queries.h"
#include "services/score/score_service.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 8;
// Each server gets kTurns slices of posting, taken in turns with the other.
constexpr int kTurns = 6;
constexpr auto kPostSlice = std::chrono::milliseconds(500);
constexpr int kRows = 1'000'000;
constexpr int kReads = 2000;
constexpr const char* kCountries[] = {"US", "FR", "DE", "VN", "JP", "BR", "IN", "HK", "JR", "Null"};

struct Figures {
  double perSecond = 0;
  double p50 = 0;  // milliseconds
  double p99 = 0;
};

Figures summarise(std::vector<double> latencies, double seconds) {
  if (latencies.empty()) return {};
  std::sort(latencies.begin(), latencies.end());
  const auto at = [&](double share) { return latencies[std::min(latencies.size() - 1, std::size_t(share * latencies.size()))]; };
  return {double(latencies.size()) / seconds, at(0.50), at(0.99)};
}

// Eight keep-alive clients posting: half new players, half returning ones. The posting goes in
// slices, so that two servers measured in turns meet the same moments of a shared machine.
class PostLoad {
 public:
  PostLoad(int port, std::string runName) : runName_(std::move(runName)) {
    for (int t = 0; t < kClients; ++t) {
      clients_[t].random.seed(t);
      // One connection per client for the whole run, kept alive across its turns.
      clients_[t].http = std::make_unique<httplib::Client>("127.0.0.1", port);
      clients_[t].http->set_keep_alive(true);
      clients_[t].http->set_tcp_nodelay(true);
    }
  }

  void runFor(std::chrono::milliseconds slice) {
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int t = 0; t < kClients; ++t) threads.emplace_back([this, t, start, slice] { post(t, start + slice); });
    for (auto& thread : threads) thread.join();
    seconds_ += std::chrono::duration<double>(Clock::now() - start).count();
  }

  Figures figures() const {
    if (failed_) std::printf("  (%s: a post was not answered Done)\n", runName_.c_str());
    std::vector<double> all;
    for (const auto& client : clients_) all.insert(all.end(), client.latencies.begin(), client.latencies.end());
    return summarise(std::move(all), seconds_);
  }

 private:
  struct Client {
    std::unique_ptr<httplib::Client> http;
    std::mt19937 random;
    int fresh = 0;  // players this client has made so far
    std::vector<double> latencies;
  };

  void post(int t, Clock::time_point end) {
    Client& c = clients_[t];
    while (Clock::now() < end) {
      const bool returning = c.fresh > 0 && c.random() % 2 == 0;
      const int player = returning ? int(c.random() % c.fresh) : c.fresh++;
      const std::string body = "table=useCorvane&idUser=" + runName_ + "-" + std::to_string(t) + "-" +
                               std::to_string(player) + "&name=Runner&avatar=Null&score=" +
                               std::to_string(c.random() % 100000) + "&country=" + kCountries[c.random() % 10] +
                               "&win=" + std::to_string(c.random() % 2) + "&lose=0&fail=0";
      const auto sent = Clock::now();
      const auto result = c.http->Post("/PostScoreCorvane.php", body, "application/x-www-form-urlencoded");
      if (!result || result->body != "Done") {
        failed_ = true;
        return;
      }
      c.latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    }
  }

  std::string runName_;
  std::array<Client, kClients> clients_;
  double seconds_ = 0;
  std::atomic<bool> failed_ = false;
};

class ServiceThread {
 public:
  ServiceThread(const fs::path& database, const fs::path& catalogue) {
    score::ServiceSettings settings;
    settings.database = database.string();
    settings.catalogue = catalogue;
    // Each request's line is made, then dropped: the terminal is not what is measured.
    settings.log = [](std::string_view) {};
    service_ = std::make_unique<score::ScoreService>(std::move(settings));
    service_->open();
    port_ = service_->bind("127.0.0.1", 0);
    thread_ = std::thread([this] { service_->serve(); });
  }
  ~ServiceThread() {
    service_->stop();
    thread_.join();
  }
  int port() const { return port_; }

 private:
  std::unique_ptr<score::ScoreService> service_;
  std::thread thread_;
  int port_ = 0;
};

// A server that answers "Done" without storing: the baseline for the posts.
class PlainServer {
 public:
  PlainServer() {
    score::configureServer(server_);
    server_.Post("/PostScoreCorvane.php",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("Done", "text/plain"); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PlainServer() {
    server_.stop();
    thread_.join();
  }
  int port() const { return port_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

void fill(const fs::path& file) {
  auto database = score::openDatabase(file.string());
  auto connection = database->connect();
  std::mt19937 random(7);
  connection->begin();
  for (int i = 0; i < kRows; ++i) {
    score::ScorePost post;
    post.idUser = "player" + std::to_string(i);
    post.name = "Runner " + std::to_string(i % 1000);
    post.avatar = "Null";
    post.country = kCountries[random() % 10];
    post.score = random() % 1000000;
    post.win = random() % 3;
    score::upsertPlayer(*connection, post, i);
  }
  connection->commit();
}

Figures timeReads(const std::function<void()>& read) {
  std::vector<double> latencies;
  const auto start = Clock::now();
  for (int i = 0; i < kReads; ++i) {
    const auto begun = Clock::now();
    read();
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
  }
  return summarise(std::move(latencies), std::chrono::duration<double>(Clock::now() - start).count());
}

Figures bareSelect(const fs::path& file, const char* country) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  const char* sql = country ? "SELECT name, avatar, best FROM players WHERE tbl = 'useCorvane' AND country = ?1"
                              " ORDER BY best DESC, reached LIMIT 30"
                            : "SELECT name, avatar, best FROM players WHERE tbl = 'useCorvane'"
                              " ORDER BY best DESC, reached LIMIT 30";
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (country) sqlite3_bind_text(statement, 1, country, -1, SQLITE_STATIC);
  const Figures figures = timeReads([&] {
    sqlite3_reset(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      volatile const unsigned char* name = sqlite3_column_text(statement, 0);
      (void)name;
    }
  });
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return figures;
}

void printPair(const char* what, const Figures& measured, const Figures& baseline, const char* baselineName) {
  std::printf("%-26s %10.0f /s  p50 %7.3f ms  p99 %7.3f ms\n", what, measured.perSecond, measured.p50, measured.p99);
  std::printf("%-26s %10.0f /s  p50 %7.3f ms  p99 %7.3f ms\n", baselineName, baseline.perSecond, baseline.p50,
              baseline.p99);
  std::printf("%-26s %10.2f (rate)      %7.2f (p50)\n", "  ratio", measured.perSecond / baseline.perSecond,
              measured.p50 / baseline.p50);
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() / ("velloran-bench-score-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path catalogue = fs::path(VELLORAN_CONTENT_DIR) / "score" / "daily.json";
  std::printf("bench_score_server: %u cores, %d client threads, %d turns of %lld ms of posts each\n",
              std::thread::hardware_concurrency(), kClients, kTurns, static_cast<long long>(kPostSlice.count()));
  try {
    Figures plain, stored;
    {
      PlainServer plainServer;
      ServiceThread service(folder / "posts.sqlite", catalogue);
      PostLoad plainLoad(plainServer.port(), "plain");
      PostLoad storedLoad(service.port(), "stored");
      for (int turn = 0; turn < kTurns; ++turn) {
        plainLoad.runFor(kPostSlice);
        storedLoad.runFor(kPostSlice);
      }
      plain = plainLoad.figures();
      stored = storedLoad.figures();
    }
    printPair("posts, stored (SQLite)", stored, plain, "posts, answered unstored");
    std::printf("  targets: >= 20000 /s and p99 <= 5 ms on 8 cores or more; >= 0.5 of unstored anywhere\n");

    const auto filling = Clock::now();
    fill(folder / "million.sqlite");
    std::printf("filled %d players in one transaction in %.1f s\n", kRows,
                std::chrono::duration<double>(Clock::now() - filling).count());
    const Figures bareWorld = bareSelect(folder / "million.sqlite", nullptr);
    const Figures bareCountry = bareSelect(folder / "million.sqlite", "FR");
    ServiceThread service(folder / "million.sqlite", catalogue);
    httplib::Client client("127.0.0.1", service.port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const auto read = [&](const char* path, const char* body) {
      return [&client, path, body] { client.Post(path, body, "application/x-www-form-urlencoded"); };
    };
    const Figures world = timeReads(read("/GetScoreCorvane.php", "table=useCorvane&limit=30"));
    const Figures country = timeReads(read("/GetScoreCountryCorvane.php", "table=useCorvane&limit=30&country=FR"));
    printPair("world top 30 over HTTP", world, bareWorld, "  bare indexed SELECT");
    printPair("country top 30 over HTTP", country, bareCountry, "  bare indexed SELECT");
    std::printf("  target: a top-30 read <= 1 ms\n");
  } catch (const std::exception& error) {
    std::printf("bench_score_server: %s; nothing more measured\n", error.what());
  }
  fs::remove_all(folder);
  return 0;
}
