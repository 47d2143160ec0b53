#pragma once
// What the service asks of a connection, in the game's terms.
#include <cstdint>
#include <optional>
#include <string>

#include "services/score/catalogue.h"
#include "services/score/connection.h"
#include "services/score/score_post.h"

namespace score {

// Best kept as the maximum (its `reached` stamp with it), name, avatar and country replaced, race
// counters added.
void upsertPlayer(Connection& connection, const ScorePost& post, std::int64_t reached);

// Rows "name;avatar;value" joined by LF without a final one, or "null" when there are none.
// `country` empty: the world list.
std::string topScores(Connection& connection, const std::string& country, std::int64_t limit);
std::string topRace(Connection& connection, std::int64_t limit);

// Replaces the catalogue in one transaction.
void storeCatalogue(Connection& connection, const Catalogue& catalogue);
std::optional<Mission> missionAt(Connection& connection, std::size_t slot);
std::optional<Challenge> challengeAt(Connection& connection, std::size_t slot);

}  // namespace score
