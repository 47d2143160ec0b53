#pragma once
// The schema and the statements, in the SQL that SQLite and PostgreSQL both speak. Parameters are
// $1, $2, ... in order of first use, which SQLite numbers the same way.
#include <array>
#include <string_view>

#include "services/score/connection.h"

namespace score::sql {

// Players are keyed by table and idUser; `reached` orders equal best scores by who got there first.
// Each list order has an index that yields its rows in order, so a top 30 reads 30 index entries.
inline constexpr std::array<std::string_view, 6> kSchema{
    "CREATE TABLE IF NOT EXISTS players ("
    " tbl TEXT NOT NULL, id_user TEXT NOT NULL, name TEXT NOT NULL, avatar TEXT NOT NULL,"
    " country TEXT NOT NULL, best BIGINT NOT NULL, reached BIGINT NOT NULL,"
    " wins BIGINT NOT NULL, loses BIGINT NOT NULL, fails BIGINT NOT NULL,"
    " PRIMARY KEY (tbl, id_user))",
    "CREATE INDEX IF NOT EXISTS players_world ON players (tbl, best DESC, reached)",
    "CREATE INDEX IF NOT EXISTS players_country ON players (tbl, country, best DESC, reached)",
    "CREATE INDEX IF NOT EXISTS players_race ON players (tbl, wins DESC, (loses + fails), reached)"
    " WHERE wins + loses + fails > 0",
    "CREATE TABLE IF NOT EXISTS missions ("
    " slot BIGINT PRIMARY KEY, pickup_kind BIGINT NOT NULL, needed BIGINT NOT NULL,"
    " reward_kind BIGINT NOT NULL, amount BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS challenges ("
    " slot BIGINT PRIMARY KEY, word TEXT NOT NULL, reward_kind BIGINT NOT NULL,"
    " reward_min BIGINT NOT NULL, reward_max BIGINT NOT NULL)"
};

// A returning player's post changes only what moved, so an index is rewritten only when its key
// changed: most posts bring no new best, the same country and no race. The insert stays an upsert
// and the updates are sound on any stored row, so another writer on the same database between the
// read and the write changes nothing.
inline constexpr std::string_view text(Statement statement) {
  switch (statement) {
    case Statement::findPlayer:
      return "SELECT best, country FROM players WHERE tbl = $1 AND id_user = $2";
    case Statement::renamePlayer:
      return "UPDATE players SET name = $1, avatar = $2 WHERE tbl = $3 AND id_user = $4";
    case Statement::raiseBest:
      return "UPDATE players SET best = $1, reached = $2 WHERE tbl = $3 AND id_user = $4 AND best < $1";
    case Statement::moveCountry:
      return "UPDATE players SET country = $1 WHERE tbl = $2 AND id_user = $3";
    case Statement::addRaces:
      return "UPDATE players SET wins = wins + $1, loses = loses + $2, fails = fails + $3"
             " WHERE tbl = $4 AND id_user = $5";
    case Statement::upsertPlayer:
      return "INSERT INTO players (tbl, id_user, name, avatar, country, best, reached, wins, loses, fails)"
             " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)"
             " ON CONFLICT (tbl, id_user) DO UPDATE SET"
             " name = excluded.name, avatar = excluded.avatar, country = excluded.country,"
             " reached = CASE WHEN excluded.best > players.best THEN excluded.reached ELSE players.reached END,"
             " best = CASE WHEN excluded.best > players.best THEN excluded.best ELSE players.best END,"
             " wins = players.wins + excluded.wins, loses = players.loses + excluded.loses,"
             " fails = players.fails + excluded.fails";
    case Statement::topWorld:
      return "SELECT name, avatar, best FROM players WHERE tbl = $1 ORDER BY best DESC, reached LIMIT $2";
    case Statement::topCountry:
      return "SELECT name, avatar, best FROM players WHERE tbl = $1 AND country = $2"
             " ORDER BY best DESC, reached LIMIT $3";
    case Statement::topRace:
      return "SELECT name, avatar, wins FROM players WHERE tbl = $1 AND wins + loses + fails > 0"
             " ORDER BY wins DESC, (loses + fails), reached LIMIT $2";
    case Statement::clearMissions:
      return "DELETE FROM missions";
    case Statement::insertMission:
      return "INSERT INTO missions (slot, pickup_kind, needed, reward_kind, amount) VALUES ($1, $2, $3, $4, $5)";
    case Statement::clearChallenges:
      return "DELETE FROM challenges";
    case Statement::insertChallenge:
      return "INSERT INTO challenges (slot, word, reward_kind, reward_min, reward_max) VALUES ($1, $2, $3, $4, $5)";
    case Statement::missionAt:
      return "SELECT pickup_kind, needed, reward_kind, amount FROM missions WHERE slot = $1";
    case Statement::challengeAt:
      return "SELECT word, reward_kind, reward_min, reward_max FROM challenges WHERE slot = $1";
    case Statement::count:
      break;
  }
  return {};
}

}  // namespace score::sql
