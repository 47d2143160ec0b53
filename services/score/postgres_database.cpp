// Past one machine: the same schema and statements on PostgreSQL, one connection per worker.
#include <libpq-fe.h>

#include <atomic>
#include <memory>

#include "services/score/postgres_database.h"
#include "services/score/schema_sql.h"

namespace score {
namespace {

// libpq messages end in a newline and may run over several lines; one without a newline is kept
// whole.
std::string firstLine(const char* message) {
  std::string text = message ? message : "";
  text = text.substr(0, text.find('\n'));
  return text;
}

// Statements are prepared under their number: "s0", "s1", ...
std::string statementName(std::size_t number) {
  std::string name = "s";
  name += std::to_string(number);
  return name;
}

// Owns one libpq result and clears it on every way out, including a throw from fail. Copying is
// deleted because two owners would clear the same result twice.
class Result {
 public:
  explicit Result(PGresult* result) : result_(result) {}
  ~Result() { PQclear(result_); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  PGresult* get() const { return result_; }
  // A null result, which libpq returns when it runs out of memory, reads as a fatal error here and
  // so is not ok.
  bool ok() const {
    const auto status = PQresultStatus(result_);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
  }

 private:
  PGresult* result_;
};

struct Finish {
  void operator()(PGconn* connection) const { PQfinish(connection); }
};

class PostgresConnection : public Connection {
 public:
  PostgresConnection(const std::string& address, const std::string& shown, bool createSchema) : shown_(shown) {
    // libpq hands back a connection object even when connecting fails, and the error text is read
    // from it. As connection_ already owns it, a throw from this constructor still closes it.
    connection_.reset(PQconnectdb(address.c_str()));
    if (PQstatus(connection_.get()) != CONNECTION_OK) fail("cannot be reached");
    // Only warnings and errors reach the log, not the notices of IF NOT EXISTS.
    exec("SET client_min_messages = warning");
    // The tables must exist before the loop below, because PostgreSQL resolves table names when it
    // prepares a statement.
    if (createSchema)
      for (const auto statement : sql::kSchema) exec(statement);
    // Relies on `count` being the last enumerator. run derives the same name from the enumerator's
    // number.
    for (std::size_t i = 0; i < static_cast<std::size_t>(Statement::count); ++i) {
      const std::string name = statementName(i);
      const Result prepared(
          PQprepare(connection_.get(), name.c_str(), std::string(sql::text(static_cast<Statement>(i))).c_str(), 0, nullptr));
      if (!prepared.ok()) fail("refused a statement");
    }
  }

  void begin() override { exec("BEGIN"); }
  void commit() override { exec("COMMIT"); }
  // The outcome is dropped, so a failed rollback does not throw and GroupWriter::commit can pass
  // on the error that made it roll back.
  void rollback() override { Result(PQexec(connection_.get(), "ROLLBACK")); }

  void run(Statement which, const std::vector<Parameter>& parameters, const RowHandler& onRow) override {
    std::vector<std::string> texts;
    texts.reserve(parameters.size());
    for (const auto& parameter : parameters)
      texts.push_back(std::holds_alternative<std::int64_t>(parameter) ? std::to_string(std::get<std::int64_t>(parameter))
                                                                      : std::get<std::string>(parameter));
    // These pointers refer into `texts`, which must stay unchanged until the statement has run.
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const auto& text : texts) {
      values.push_back(text.c_str());
      lengths.push_back(static_cast<int>(text.size()));
    }
    const std::string name = statementName(static_cast<std::size_t>(which));
    // The null formats argument sends every parameter as text, and the final 0 asks for text
    // columns back. For text, libpq goes by the terminating zero and ignores the lengths.
    const Result result(PQexecPrepared(connection_.get(), name.c_str(), static_cast<int>(values.size()), values.data(),
                                       lengths.data(), nullptr, 0));
    if (!result.ok()) fail("refused a statement");
    if (!onRow) return;
    // One vector is refilled for each row, so a handler must copy whatever it wants to keep.
    std::vector<std::string> row(static_cast<std::size_t>(PQnfields(result.get())));
    for (int r = 0; r < PQntuples(result.get()); ++r) {
      for (std::size_t c = 0; c < row.size(); ++c)
        row[c].assign(PQgetvalue(result.get(), r, static_cast<int>(c)),
                      static_cast<std::size_t>(PQgetlength(result.get(), r, static_cast<int>(c))));
      onRow(row);
    }
  }

 private:
  // PQerrorMessage describes the latest operation on the connection, so call this before issuing
  // another one.
  [[noreturn]] void fail(const std::string& what) {
    throw DatabaseError("score database " + shown_ + " " + what + ": " + firstLine(PQerrorMessage(connection_.get())));
  }

  void exec(std::string_view text) {
    const Result result(PQexec(connection_.get(), std::string(text).c_str()));
    if (!result.ok()) fail("refused a statement");
  }

  std::string shown_;
  std::unique_ptr<PGconn, Finish> connection_;
};

class PostgresDatabase : public Database {
 public:
  explicit PostgresDatabase(std::string address) : address_(std::move(address)), shown_(withoutPassword(address_)) {}

  std::unique_ptr<Connection> connect() override {
    // The flag is set only once the constructor has succeeded, so after a failed attempt the next
    // connection tries the schema again.
    auto connection = std::make_unique<PostgresConnection>(address_, shown_, !schemaMade_.load());
    schemaMade_ = true;
    return connection;
  }
  std::string describe() const override { return shown_; }

 private:
  // Must stay declared before shown_: members are initialised in declaration order, and shown_ is
  // computed from this one.
  std::string address_;
  std::string shown_;
  std::atomic<bool> schemaMade_ = false;
};

}  // namespace

std::unique_ptr<Database> openPostgresDatabase(const std::string& address) {
  auto database = std::make_unique<PostgresDatabase>(address);
  // The connection is dropped at once. Opening it makes an unreachable address fail here rather
  // than at first use, and leaves the schema in place for later connections.
  database->connect();
  return database;
}

}  // namespace score
