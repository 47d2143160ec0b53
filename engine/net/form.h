#pragma once
// What a form post carries: named text fields and, for uploads, named files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng::net {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct FilePart {
  std::string name;         // the form field the file belongs to
  std::string filename;     // the name the server is told the file had
  std::string contentType;  // e.g. "image/png"; empty sends application/octet-stream
  std::vector<std::uint8_t> bytes;
};

}  // namespace eng::net
