#pragma once
#include <memory>
#include <string>

#include "services/score/connection.h"

namespace score {

// Opens (creating if missing) the file and its schema; throws DatabaseError when it is not a
// SQLite database, is read-only or cannot be made.
std::unique_ptr<Database> openSqliteDatabase(const std::string& file);

}  // namespace score
