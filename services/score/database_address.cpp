// Which backend an address names, and how it may be shown.
#include <regex>

#include "services/score/connection.h"
#include "services/score/postgres_database.h"
#include "services/score/sqlite_database.h"

namespace score {

bool isPostgresAddress(const std::string& where) {
  return where.starts_with("postgresql://") || where.starts_with("postgres://");
}

std::string withoutPassword(const std::string& where) {
  if (!isPostgresAddress(where)) return where;
  // user:secret@host -> user@host, and a password=... query parameter goes too.
  static const std::regex userInfo(R"(^(postgres(?:ql)?://[^:/@?]*):[^@/?]*@)");
  static const std::regex query(R"(([?&])password=[^&]*&?)");
  std::string shown = std::regex_replace(where, userInfo, "$1@");
  shown = std::regex_replace(shown, query, "$1");
  if (shown.ends_with('&') || shown.ends_with('?')) shown.pop_back();
  return shown;
}

std::unique_ptr<Database> openDatabase(const std::string& where) {
  return isPostgresAddress(where) ? openPostgresDatabase(where) : openSqliteDatabase(where);
}

}  // namespace score
