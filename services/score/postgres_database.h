#pragma once
#include <memory>
#include <string>

#include "services/score/connection.h"

namespace score {

// Connects to a postgresql:// address (libpq reads PGPASSWORD and PGPASSFILE as usual) and makes
// the schema if it is missing; throws DatabaseError naming the address without its password.
std::unique_ptr<Database> openPostgresDatabase(const std::string& address);

}  // namespace score
