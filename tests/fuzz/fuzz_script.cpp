// A test script: every line is checked before anything runs.
#include <cstdlib>

#include "engine/app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto commands = eng::parseScript(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!commands && error.empty()) std::abort();
  return 0;
}
