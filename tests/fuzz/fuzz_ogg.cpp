// An OGG file a modder put in the content folder.
#include "engine/audio/ogg_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  eng::decodeOgg({data, size}, error);
  return 0;
}
