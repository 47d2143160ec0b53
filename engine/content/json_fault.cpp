/*
 * Finds the first place where a JSON text cannot be read, by running the library's event parser
 * over it without building a document. The events keep a stack of open objects and lists, and when
 * the parser reports an error that stack is spelled out as the path.
 */
#include "engine/content/json_fault.h"

#include <vector>

#include "engine/scene/field_traits.h"

namespace eng {
namespace {

// Follows the path of the value being read; keeps nothing else.
class PathFollower : public nlohmann::json_sax<Json> {
 public:
  std::optional<JsonFault> fault;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override { return open(false); }
  bool start_array(std::size_t) override { return open(true); }
  bool key(string_t& name) override {
    // The key stays until the next one arrives, so a break just after a member's value is reported
    // at that member.
    levels_.back().key = name;
    return true;
  }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool parse_error(std::size_t, const std::string& lastToken, const nlohmann::json::exception& e) override {
    // 406: a number the lexer read but a double cannot hold.
    fault = JsonFault{path(), e.id == 406 ? "the number " + lastToken + " is too large to be read"
                                          : std::string("is not valid JSON: ") + e.what()};
    // False stops the parser, so the first fault is the one kept.
    return false;
  }

 private:
  struct Level {
    bool list;
    std::size_t index = 0;
    std::string key;
  };

  bool open(bool list) {
    levels_.push_back({list});
    return true;
  }
  bool close() {
    levels_.pop_back();
    // A closed list or object is itself a finished value in the level around it.
    return value();
  }
  // A value has ended: the next one in a list has the next index.
  bool value() {
    // In {"scale": [1, 1e400]} the 1 moves the index to 1, so the second number fails at
    // "/scale/1".
    if (!levels_.empty() && levels_.back().list) ++levels_.back().index;
    return true;
  }
  std::string path() const {
    std::string out;
    for (const Level& l : levels_) out += "/" + (l.list ? std::to_string(l.index) : l.key);
    return out;
  }

  std::vector<Level> levels_;
};

}  // namespace

std::optional<JsonFault> findJsonFault(std::string_view text) {
  PathFollower follower;
  Json::sax_parse(text, &follower);
  return follower.fault;
}

}  // namespace eng
