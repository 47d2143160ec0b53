/*
 * Turns the service's score and catalogue operations into numbered statements run on a Connection,
 * and turns the rows handed to its callbacks into text or structs. Parameters are bound by
 * position, so the order inside each braced list is part of the contract with the statement's SQL.
 * Only storeCatalogue opens a transaction; the other functions run inside whatever the caller has
 * begun.
 */
#include "services/score/score_queries.h"

namespace score {
namespace {

// Each row needs at least three columns. A written row holds two semicolons even when its fields
// are empty, so a non-empty body means a separator is due: rows (Ann, Null, 90) and (Bo, Null, 70)
// give "Ann;Null;90", LF, "Bo;Null;70".
std::string joinRows(Connection& connection, Statement statement, const std::vector<Parameter>& parameters) {
  std::string body;
  connection.run(statement, parameters, [&](const std::vector<std::string>& row) {
    if (!body.empty()) body += '\n';
    body += row[0] + ';' + row[1] + ';' + row[2];
  });
  return body.empty() ? "null" : body;
}

// Throws when the text does not start with a number, an empty column included.
std::int64_t number(const std::string& text) { return std::stoll(text); }

}  // namespace

void upsertPlayer(Connection& connection, const ScorePost& post, std::int64_t reached) {
  const Parameter table{std::string(kScoreTable)};
  const Parameter id{post.idUser};
  struct Stored {
    std::int64_t best;
    std::string country;
  };
  std::optional<Stored> stored;
  connection.run(Statement::findPlayer, {table, id},
                 [&](const std::vector<std::string>& row) { stored = Stored{number(row[0]), row[1]}; });
  // The insert already carries the score and race counters, so return before the updates below
  // count them twice.
  if (!stored) {
    connection.run(Statement::upsertPlayer, {table, id, post.name, post.avatar, post.country, post.score, reached,
                                             post.win, post.lose, post.fail});
    return;
  }
  connection.run(Statement::renamePlayer, {post.name, post.avatar, table, id});
  // Strictly greater, so equalling a best of 500 keeps the earlier stamp, while 501 replaces both.
  if (post.score > stored->best) connection.run(Statement::raiseBest, {post.score, reached, table, id});
  if (post.country != stored->country) connection.run(Statement::moveCountry, {post.country, table, id});
  if (post.win + post.lose + post.fail > 0)
    connection.run(Statement::addRaces, {post.win, post.lose, post.fail, table, id});
}

std::string topScores(Connection& connection, const std::string& country, std::int64_t limit) {
  // Only an empty string means the world; "Null" is matched like any other country.
  if (country.empty()) return joinRows(connection, Statement::topWorld, {std::string(kScoreTable), limit});
  return joinRows(connection, Statement::topCountry, {std::string(kScoreTable), country, limit});
}

std::string topRace(Connection& connection, std::int64_t limit) {
  return joinRows(connection, Statement::topRace, {std::string(kScoreTable), limit});
}

void storeCatalogue(Connection& connection, const Catalogue& catalogue) {
  connection.begin();
  try {
    connection.run(Statement::clearMissions, {});
    connection.run(Statement::clearChallenges, {});
    for (std::size_t i = 0; i < catalogue.missions.size(); ++i) {
      const Mission& m = catalogue.missions[i];
      // The zero-based list position becomes the slot that missionAt looks up.
      connection.run(Statement::insertMission,
                     {static_cast<std::int64_t>(i), m.pickupKind, m.count, m.rewardKind, m.amount});
    }
    for (std::size_t i = 0; i < catalogue.challenges.size(); ++i) {
      const Challenge& c = catalogue.challenges[i];
      connection.run(Statement::insertChallenge, {static_cast<std::int64_t>(i), c.word, c.rewardKind, c.min, c.max});
    }
    connection.commit();
  } catch (...) {
    // Undoes the clears as well, so the previous catalogue survives, and the caller still gets the
    // error.
    connection.rollback();
    throw;
  }
}

std::optional<Mission> missionAt(Connection& connection, std::size_t slot) {
  std::optional<Mission> found;
  connection.run(Statement::missionAt, {static_cast<std::int64_t>(slot)}, [&](const std::vector<std::string>& row) {
    // Column order must follow Mission's field order; no row leaves the result empty.
    found = Mission{number(row[0]), number(row[1]), number(row[2]), number(row[3])};
  });
  return found;
}

std::optional<Challenge> challengeAt(Connection& connection, std::size_t slot) {
  std::optional<Challenge> found;
  connection.run(Statement::challengeAt, {static_cast<std::int64_t>(slot)}, [&](const std::vector<std::string>& row) {
    found = Challenge{row[0], number(row[1]), number(row[2]), number(row[3])};
  });
  return found;
}

}  // namespace score
