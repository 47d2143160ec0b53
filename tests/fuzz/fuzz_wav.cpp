// A WAV file a modder put in the content folder.
#include "engine/audio/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  eng::decodeWav({data, size}, error);
  return 0;
}
