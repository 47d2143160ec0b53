#include "services/score/score_service.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "services/score/catalogue.h"
#include "services/score/connection.h"
#include "services/score/form.h"
#include "services/score/group_writer.h"
#include "services/score/score_post.h"
#include "services/score/score_queries.h"

namespace score {
namespace {

constexpr std::size_t kMaxBody = 8 * 1024;
constexpr std::int64_t kMaxLimit = 30;

// The request being answered on this thread: when it started and why it was refused, for its log
// line.
thread_local std::chrono::steady_clock::time_point tStart{};
thread_local std::string tReason;

void answer(httplib::Response& res, int status, std::string body, std::string reason = {}) {
  res.status = status;
  res.set_content(std::move(body), "text/plain");
  tReason = std::move(reason);
}

// Connections for reads, one per thread that is reading, made as they are needed.
class ReaderPool {
 public:
  explicit ReaderPool(Database& database) : database_(database) {}

  template <class Use>
  auto with(Use use) {
    std::unique_ptr<Connection> connection = take();
    struct Giveback {
      ReaderPool& pool;
      std::unique_ptr<Connection>& connection;
      ~Giveback() {
        if (!connection) return;
        std::lock_guard lock(pool.mutex_);
        pool.idle_.push_back(std::move(connection));
      }
    } giveback{*this, connection};
    return use(*connection);
  }

 private:
  std::unique_ptr<Connection> take() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
      }
    }
    return database_.connect();
  }

  Database& database_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

// `limit`: decimal digits, clamped to 1..30.
std::optional<std::int64_t> readLimit(const Form& form, std::string& reason) {
  std::string text;
  if (const auto lookup = form.single("limit", text); lookup != Form::Lookup::found) {
    reason = describeLookup("limit", lookup);
    return std::nullopt;
  }
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
    reason = "limit is not decimal digits";
    return std::nullopt;
  }
  return std::clamp<std::int64_t>(std::stoll(text), 1, kMaxLimit);
}

bool readTable(const Form& form, std::string_view expected, std::string& reason) {
  std::string table;
  if (const auto lookup = form.single("table", table); lookup != Form::Lookup::found) {
    reason = describeLookup("table", lookup);
    return false;
  }
  if (table != expected) {
    reason = "unknown table";
    return false;
  }
  return true;
}

}  // namespace

class ScoreService::State {
 public:
  explicit State(ServiceSettings settings) : settings_(std::move(settings)) {
    if (!settings_.log) settings_.log = [](std::string_view) {};
    configureServer(server_);
    server_.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
      tStart = std::chrono::steady_clock::now();
      tReason.clear();
      return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.set_logger([this](const httplib::Request& req, const httplib::Response& res) { logRequest(req, res); });
    // A refused post answers "Error"; a refused list or download an empty body, read as no list.
    route("/PostScoreCorvane.php", "Error", [this](const Form& form, httplib::Response& res) { post(form, res); });
    route("/GetScoreCorvane.php", "", [this](const Form& form, httplib::Response& res) { list(form, res, Board::world); });
    route("/GetScoreCountryCorvane.php", "",
          [this](const Form& form, httplib::Response& res) { list(form, res, Board::country); });
    route("/GetDataMultiplayerCorvane.php", "",
          [this](const Form& form, httplib::Response& res) { list(form, res, Board::race); });
    route("/GetMissions.php", "", [this](const Form& form, httplib::Response& res) {
      daily(form, res, kMissionTable, missions_, missionAt, missionLine);
    });
    route("/GetChallenge.php", "", [this](const Form& form, httplib::Response& res) {
      daily(form, res, kChallengeTable, challenges_, challengeAt, challengeLine);
    });
  }

  ~State() {
    stop();
    writer_.reset();
    readers_.reset();
    database_.reset();
  }

  int bind(const std::string& host, int port) {
    const int bound = port == 0 ? server_.bind_to_any_port(host) : (server_.bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
      const int problem = errno;
      throw ListenError("cannot listen on " + host + ":" + std::to_string(port) + " (" + std::strerror(problem) + ")",
                        problem == EADDRINUSE);
    }
    bound_ = true;
    return bound;
  }

  void open() {
    const Catalogue catalogue = readCatalogue(settings_.catalogue);
    database_ = openDatabase(settings_.database);
    auto writing = database_->connect();
    storeCatalogue(*writing, catalogue);
    missions_ = catalogue.missions.size();
    challenges_ = catalogue.challenges.size();
    writer_ = std::make_unique<GroupWriter>(std::move(writing), settings_.log);
    readers_ = std::make_unique<ReaderPool>(*database_);
    opened_ = true;
  }

  void serve() {
    {
      std::lock_guard lock(lifecycle_);
      if (stopping_ || !bound_) return;
      serving_ = true;
    }
    server_.listen_after_bind();
    std::lock_guard lock(lifecycle_);
    serving_ = false;
    bound_ = false;
  }

  void stop() {
    std::unique_lock lock(lifecycle_);
    stopping_ = true;
    if (bound_ && !serving_) {
      // Never served: listen just long enough to close the bound socket the way the server does.
      lock.unlock();
      std::atomic<bool> closed = false;
      std::thread closer([&] {
        server_.listen_after_bind();
        closed = true;
      });
      while (!closed && !server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      server_.stop();
      closer.join();
      lock.lock();
      bound_ = false;
      return;
    }
    lock.unlock();
    // serve() may be between setting serving_ and the server running: wait for it.
    while (serving()) {
      if (server_.is_running()) {
        server_.stop();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::string databaseName() const { return database_ ? database_->describe() : withoutPassword(settings_.database); }

 private:
  using Handler = std::function<void(const Form&, httplib::Response&)>;

  bool serving() {
    std::lock_guard lock(lifecycle_);
    return serving_;
  }

  void route(const std::string& path, std::string failureBody, Handler handler) {
    server_.Post(path, [this, handler, failureBody](const httplib::Request& req, httplib::Response& res) {
      // A stop before the database is open still listens for a moment to close the socket; a
      // request queued by then must not reach a store that does not exist yet.
      if (!opened_) return answer(res, 503, failureBody, "the service is not open yet");
      try {
        handler(Form::parse(req.body), res);
      } catch (const std::exception& error) {
        // A database that fails, or holds what it should not: the client is told no more than that.
        answer(res, 500, failureBody, error.what());
      }
    });
    // A script is only ever posted to.
    server_.Get(path, [](const httplib::Request&, httplib::Response& res) {
      res.status = 405;
      tReason.clear();
    });
  }

  void post(const Form& form, httplib::Response& res) {
    std::string reason;
    auto post = readScorePost(form, reason);
    if (!post) return answer(res, 400, "Error", reason);
    // Answered only once the post is committed.
    if (!writer_->store(std::move(*post))) return answer(res, 500, "Error", "the post was not stored");
    answer(res, 200, "Done");
  }

  enum class Board { world, country, race };

  void list(const Form& form, httplib::Response& res, Board board) {
    std::string reason;
    if (!readTable(form, kScoreTable, reason)) return answer(res, 400, "", reason);
    const auto limit = readLimit(form, reason);
    if (!limit) return answer(res, 400, "", reason);
    std::string country;
    if (board == Board::country) {
      if (const auto lookup = form.single("country", country); lookup != Form::Lookup::found)
        return answer(res, 400, "", describeLookup("country", lookup));
      if (!isCountryCode(country)) return answer(res, 400, "", "country is neither Null nor two upper-case letters");
    }
    answer(res, 200, readers_->with([&](Connection& c) {
      return board == Board::race ? topRace(c, *limit) : topScores(c, country, *limit);
    }));
  }

  // The day's entry of a catalogue list, the same all day: `find` reads it, `line` writes it out.
  template <class Find, class Line>
  void daily(const Form& form, httplib::Response& res, std::string_view table, std::size_t entries, Find find,
             Line line) {
    std::string reason;
    if (!readTable(form, table, reason)) return answer(res, 400, "", reason);
    if (entries == 0) return answer(res, 200, "null");
    const CivilDate day = settings_.today();
    const std::size_t slot = slotOfDay(day, entries);
    const auto found = readers_->with([&](Connection& c) { return find(c, slot); });
    answer(res, 200, found ? line(*found, slot, day) : "null");
  }

  // Method, path, status and time; never the idUser or any other field of the form.
  void logRequest(const httplib::Request& req, const httplib::Response& res) {
    std::string line = req.method + " " + req.path + " " + std::to_string(res.status);
    if (tStart != std::chrono::steady_clock::time_point{}) {
      const auto micros =
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - tStart).count();
      line += ' ';
      line += std::to_string(micros);
      line += "us";
    }
    if (res.status == 413) line += ": the body is over 8 KiB";
    if (!tReason.empty()) {
      line += ": ";
      line += tReason;
    }
    tStart = {};
    tReason.clear();
    settings_.log(line);
  }

  ServiceSettings settings_;
  httplib::Server server_;
  std::unique_ptr<Database> database_;
  std::unique_ptr<GroupWriter> writer_;
  std::atomic<bool> opened_ = false;
  std::unique_ptr<ReaderPool> readers_;
  std::size_t missions_ = 0;
  std::size_t challenges_ = 0;

  std::mutex lifecycle_;
  bool bound_ = false;
  bool serving_ = false;
  bool stopping_ = false;
};

void configureServer(httplib::Server& server) {
  // Reuse an address left in TIME_WAIT, but never share a port that a running server holds (the
  // library's default, SO_REUSEPORT, would let a second copy of the game take half the requests).
  server.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  server.set_tcp_nodelay(true);
  server.set_payload_max_length(kMaxBody);
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  server.set_keep_alive_timeout(5);
  // The library closes a kept-alive connection after 5 requests; each new one pays a handshake,
  // and a burst of them overflows its listen queue of 5, whose dropped connections wait a second
  // for the kernel to retry. After 100 a connection still makes room for others in the pool.
  server.set_keep_alive_max_count(100);
}

ScoreService::ScoreService(ServiceSettings settings) : state_(std::make_unique<State>(std::move(settings))) {}
ScoreService::~ScoreService() = default;
int ScoreService::bind(const std::string& host, int port) { return state_->bind(host, port); }
void ScoreService::open() { state_->open(); }
void ScoreService::serve() { state_->serve(); }
void ScoreService::stop() { state_->stop(); }
std::string ScoreService::databaseName() const { return state_->databaseName(); }

}  // namespace score
