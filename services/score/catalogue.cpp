/*
 * Loads a JSON catalogue of missions and challenges, refusing the whole file at the first thing
 * out of place, and turns single entries into lines of text. readCatalogue does the loading
 * through a Reader, which carries the file name so that a failure can say where it happened. Apart
 * from that, slotOfDay maps a date to an index counted from 0, the same kind of slot that
 * missionLine and challengeLine take and print one higher. Nothing is kept between calls.
 */
#include "services/score/catalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace score {
namespace {

using Json = nlohmann::json;

struct Reader {
  std::string file;

  [[noreturn]] void fail(const std::string& path, const std::string& expected) const {
    throw CatalogueError(file + ": " + (path.empty() ? "/" : path) + ": expected " + expected);
  }

  // Both bounds are inclusive. A number written as 3.0 is refused because the parser stores it as
  // floating point. One too large for int64 but not for uint64, such as 18446744073709551615,
  // converts to -1 and so falls below a lowest of 0 or 1.
  std::int64_t number(const Json& object, const std::string& path, const char* key, std::int64_t lowest,
                      std::int64_t highest) const {
    const std::string where = path + "/" + key;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
      fail(where, "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
    const std::int64_t value = found->get<std::int64_t>();
    if (value < lowest || value > highest)
      fail(where, "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest) + ", found " +
                      std::to_string(value));
    return value;
  }

  // The result refers into `root`, so `root` must outlive it.
  const Json& list(const Json& root, const char* key) const {
    const auto found = root.find(key);
    if (found == root.end() || !found->is_array()) fail(std::string("/") + key, "a list");
    return *found;
  }

  // Catches misspelt or extra fields only; a missing one is found later, when number, list or the
  // word check looks for it.
  void onlyKeys(const Json& object, const std::string& path, std::initializer_list<std::string_view> keys) const {
    if (!object.is_object()) fail(path, "an object");
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (const auto k : keys) known = known || key == k;
      if (!known) fail(path + "/" + key, "no such field here");
    }
  }
};

constexpr std::int64_t kLargest = 2147483647;
constexpr std::int64_t kLastRewardKind = 4;

}  // namespace

Catalogue readCatalogue(const std::filesystem::path& file) {
  const Reader reader{file.string()};
  std::ifstream in(file, std::ios::binary);
  if (!in) throw CatalogueError(file.string() + ": cannot be read");
  std::stringstream text;
  // An empty file leaves `text` empty, which the parser then refuses as not JSON.
  text << in.rdbuf();
  Json root;
  try {
    root = Json::parse(text.str());
  } catch (const Json::parse_error& error) {
    throw CatalogueError(file.string() + ": not JSON (" + error.what() + ")");
  }
  reader.onlyKeys(root, "", {"missions", "challenges"});

  Catalogue catalogue;
  const Json& missions = reader.list(root, "missions");
  for (std::size_t i = 0; i < missions.size(); ++i) {
    const std::string path = "/missions/" + std::to_string(i);
    reader.onlyKeys(missions[i], path, {"pickupKind", "count", "rewardKind", "amount"});
    // The values are matched to Mission's fields by position, so the two orders must agree. Braces
    // also fix evaluation from left to right, so the first bad field in this order is the one
    // reported.
    catalogue.missions.push_back({reader.number(missions[i], path, "pickupKind", 0, kLargest),
                                  reader.number(missions[i], path, "count", 1, kLargest),
                                  reader.number(missions[i], path, "rewardKind", 0, kLastRewardKind),
                                  reader.number(missions[i], path, "amount", 1, kLargest)});
  }
  const Json& challenges = reader.list(root, "challenges");
  for (std::size_t i = 0; i < challenges.size(); ++i) {
    const std::string path = "/challenges/" + std::to_string(i);
    const Json& entry = challenges[i];
    reader.onlyKeys(entry, path, {"word", "rewardKind", "min", "max"});
    Challenge challenge;
    const auto word = entry.find("word");
    const auto isUpper = [](const std::string& w) {
      for (const char c : w)
        if (c < 'A' || c > 'Z') return false;
      return !w.empty();
    };
    // The order of the tests matters: get<std::string>() throws a different exception on a value
    // that is not a string.
    if (word == entry.end() || !word->is_string() || !isUpper(word->get<std::string>()))
      reader.fail(path + "/word", "a word of upper-case letters A to Z");
    challenge.word = word->get<std::string>();
    challenge.rewardKind = reader.number(entry, path, "rewardKind", 0, kLastRewardKind);
    challenge.min = reader.number(entry, path, "min", 0, kLargest);
    challenge.max = reader.number(entry, path, "max", 0, kLargest);
    // Equal bounds pass, which gives a range of one value.
    if (challenge.max < challenge.min) reader.fail(path + "/max", "a number no smaller than min");
    catalogue.challenges.push_back(std::move(challenge));
  }
  return catalogue;
}

// Slot 0 on 1970-01-01 with kind 2, count 10, reward 1 and amount 50 gives "1;19700101;2;10;1;50".
std::string missionLine(const Mission& mission, std::size_t slot, const CivilDate& day) {
  return std::to_string(slot + 1) + ";" + compactDate(day) + ";" + std::to_string(mission.pickupKind) + ";" +
         std::to_string(mission.count) + ";" + std::to_string(mission.rewardKind) + ";" +
         std::to_string(mission.amount);
}

std::string challengeLine(const Challenge& challenge, std::size_t slot, const CivilDate& day) {
  return std::to_string(slot + 1) + ";" + compactDate(day) + ";" + challenge.word + ";" +
         std::to_string(challenge.rewardKind) + ";" + std::to_string(challenge.min) + "," +
         std::to_string(challenge.max);
}

// `entries` must be above zero, since it is the divisor.
std::size_t slotOfDay(const CivilDate& day, std::size_t entries) {
  const long days = daysSinceEpoch(day);
  const long n = static_cast<long>(entries);
  // In C++ the remainder of a negative number is negative, so adding n brings it back into range:
  // day -1 with 7 entries goes -1, 6, 6, while day 10 goes 3, 10, 3.
  return static_cast<std::size_t>(((days % n) + n) % n);
}

}  // namespace score
