#pragma once
// One connection to the score database, used by one thread at a time. Both backends run the same
// statements (schema_sql.h), prepared once per connection; values only ever go in as parameters.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace score {

enum class Statement {
  findPlayer,
  upsertPlayer,
  renamePlayer,
  raiseBest,
  moveCountry,
  addRaces,
  topWorld,
  topCountry,
  topRace,
  clearMissions,
  insertMission,
  clearChallenges,
  insertChallenge,
  missionAt,
  challengeAt,
  count
};

using Parameter = std::variant<std::int64_t, std::string>;
// One result row, each column as text.
using RowHandler = std::function<void(const std::vector<std::string>& row)>;

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Connection {
 public:
  virtual ~Connection() = default;
  virtual void begin() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  virtual void run(Statement statement, const std::vector<Parameter>& parameters, const RowHandler& onRow = {}) = 0;
  // Makes what is committed durable in the main file (the SQLite WAL) before closing.
  virtual void checkpoint() {}
};

// Opens connections to one database: a SQLite file or a postgresql:// address.
class Database {
 public:
  virtual ~Database() = default;
  // The first connection creates the schema if it is missing.
  virtual std::unique_ptr<Connection> connect() = 0;
  // What the log may show: the file, or the address without its password.
  virtual std::string describe() const = 0;
};

// Throws DatabaseError naming what could not be opened (never showing a password).
std::unique_ptr<Database> openDatabase(const std::string& where);

bool isPostgresAddress(const std::string& where);
// The address with any password taken out, for logs and errors.
std::string withoutPassword(const std::string& where);

}  // namespace score
