// The embedded default: one SQLite file in WAL mode, so readers never wait for the writer.
#include <sqlite3.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <filesystem>
#include <memory>

#include "services/score/schema_sql.h"
#include "services/score/sqlite_database.h"

namespace score {
namespace {

// Closed however the connection ends, also when opening it fails half-way.
struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

class SqliteConnection : public Connection {
 public:
  SqliteConnection(const std::string& file, bool createSchema) : file_(file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(opened);
    if (status != SQLITE_OK) fail("cannot be opened");
    if (sqlite3_db_readonly(db_.get(), "main") == 1) fail("is read-only");
    sqlite3_busy_timeout(db_.get(), 5000);
    // Small pages for a new file (a file that exists keeps its own): a post changes a few rows
    // scattered over five B-trees, and each commit writes every page it changed to the WAL, so
    // 1 KB pages write a quarter of the bytes of the default 4 KB.
    exec("PRAGMA page_size=1024");
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=NORMAL");
    // The writer never stops for a checkpoint and its flush to the disk: SqliteDatabase's own
    // thread does them.
    exec("PRAGMA wal_autocheckpoint=0");
    if (createSchema)
      for (const auto statement : sql::kSchema) exec(statement);
    for (std::size_t i = 0; i < statements_.size(); ++i) {
      const std::string_view text = sql::text(static_cast<Statement>(i));
      sqlite3_stmt* prepared = nullptr;
      const int result = sqlite3_prepare_v3(db_.get(), text.data(), static_cast<int>(text.size()),
                                            SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
      statements_[i].reset(prepared);
      if (result != SQLITE_OK) fail("has no usable score tables");
    }
  }

  void begin() override { exec("BEGIN IMMEDIATE"); }
  void commit() override { exec("COMMIT"); }
  void rollback() override { sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

  void checkpoint() override { exec("PRAGMA wal_checkpoint(TRUNCATE)"); }
  // Copies what readers no longer need into the main file, without waiting for anyone.
  void checkpointPassively() {
    sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }

  void run(Statement which, const std::vector<Parameter>& parameters, const RowHandler& onRow) override {
    sqlite3_stmt* statement = statements_[static_cast<std::size_t>(which)].get();
    sqlite3_reset(statement);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      if (const auto* number = std::get_if<std::int64_t>(&parameters[i]))
        sqlite3_bind_int64(statement, index, *number);
      else {
        const auto& text = std::get<std::string>(parameters[i]);
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
    std::vector<std::string> row;
    for (;;) {
      const int step = sqlite3_step(statement);
      if (step == SQLITE_DONE) break;
      if (step != SQLITE_ROW) fail("refused a statement");
      if (!onRow) continue;
      row.resize(static_cast<std::size_t>(sqlite3_column_count(statement)));
      for (std::size_t c = 0; c < row.size(); ++c) {
        const auto* text = sqlite3_column_text(statement, static_cast<int>(c));
        row[c].assign(text ? reinterpret_cast<const char*>(text) : "",
                      static_cast<std::size_t>(sqlite3_column_bytes(statement, static_cast<int>(c))));
      }
      onRow(row);
    }
    sqlite3_reset(statement);
  }

 private:
  [[noreturn]] void fail(const std::string& what) {
    const std::string detail = db_ ? sqlite3_errmsg(db_.get()) : "out of memory";
    throw DatabaseError("score database " + file_ + " " + what + ": " + detail);
  }

  void exec(std::string_view text) {
    if (sqlite3_exec(db_.get(), std::string(text).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      fail("refused a statement");
  }

  std::string file_;
  std::unique_ptr<sqlite3, CloseDatabase> db_;
  // After db_, so they are finalized before it closes.
  std::array<std::unique_ptr<sqlite3_stmt, FinalizeStatement>, static_cast<std::size_t>(Statement::count)> statements_;
};

class SqliteDatabase : public Database {
 public:
  explicit SqliteDatabase(std::string file) : file_(std::move(file)) {}

  ~SqliteDatabase() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    if (checkpointer_.joinable()) checkpointer_.join();
  }

  // Checkpoints a few times a second on a connection of its own.
  void startCheckpoints() {
    checkpointer_ = std::thread([this, connection = std::make_unique<SqliteConnection>(file_, false)] {
      std::unique_lock lock(mutex_);
      while (!wake_.wait_for(lock, std::chrono::milliseconds(250), [&] { return stopping_; })) {
        lock.unlock();
        connection->checkpointPassively();
        lock.lock();
      }
    });
  }

  std::unique_ptr<Connection> connect() override {
    auto connection = std::make_unique<SqliteConnection>(file_, !schemaMade_.load());
    schemaMade_ = true;
    return connection;
  }
  std::string describe() const override { return file_; }

 private:
  std::string file_;
  std::atomic<bool> schemaMade_ = false;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread checkpointer_;
};

}  // namespace

std::unique_ptr<Database> openSqliteDatabase(const std::string& file) {
  auto database = std::make_unique<SqliteDatabase>(file);
  database->connect();
  database->startCheckpoints();
  return database;
}

}  // namespace score
