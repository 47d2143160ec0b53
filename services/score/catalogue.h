#pragma once
// The daily mission and challenge catalogue, authored as JSON and checked as it is read.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/score/civil_date.h"

namespace score {

struct Mission {
  std::int64_t pickupKind = 0;
  std::int64_t count = 1;
  std::int64_t rewardKind = 0;
  std::int64_t amount = 1;
};

struct Challenge {
  std::string word;
  std::int64_t rewardKind = 0;
  std::int64_t min = 0;
  std::int64_t max = 0;
};

struct Catalogue {
  std::vector<Mission> missions;
  std::vector<Challenge> challenges;
};

// Names the file, the JSON path and what was expected there.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Catalogue readCatalogue(const std::filesystem::path& file);

// The day's lines as the game reads them: "id;yyyymmdd;pickupKind;count;rewardKind;amount" and
// "id;yyyymmdd;WORD;rewardKind;min,max", where id is the entry's place in the catalogue from 1.
std::string missionLine(const Mission& mission, std::size_t slot, const CivilDate& day);
std::string challengeLine(const Challenge& challenge, std::size_t slot, const CivilDate& day);
// The catalogue entry of a day: the same all day, the next one the next day.
std::size_t slotOfDay(const CivilDate& day, std::size_t entries);

}  // namespace score
