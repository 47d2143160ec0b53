#pragma once
// A form-urlencoded body, read field by field, keeping repeats so a request can be refused for them.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace score {

class Form {
 public:
  // Reads "a=1&b=x+y%21". A malformed escape is kept as written.
  static Form parse(std::string_view body);

  enum class Lookup { found, missing, repeated };
  // The field's decoded value when it appears exactly once.
  Lookup single(std::string_view name, std::string& value) const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// "score is missing" / "score is repeated", for the refusal's log line.
std::string describeLookup(std::string_view name, Form::Lookup lookup);

}  // namespace score
