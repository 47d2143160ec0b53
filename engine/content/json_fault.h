#pragma once
// Where a JSON text breaks. The DOM parser says only "line 3, column 12" and stops the process on
// a number too large for a double (1e400), so a content file is read first by a pass that follows
// the JSON path and names the member or item where reading failed.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct JsonFault {
  std::string path;     // "/objects/3/scale/0"; empty for the top
  std::string problem;  // what went wrong there
};

// Nothing when the text is valid JSON whose numbers all fit a double.
std::optional<JsonFault> findJsonFault(std::string_view text);

}  // namespace eng
