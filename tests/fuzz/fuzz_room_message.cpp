// The room service's wire format, read by the server from any client and by the game from the
// server: a message either fails with a reason or reads back the same after being written again.
#include <cstdlib>
#include <cstdio>

#include "services/room/protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto message = room::decode({data, size}, error);
  if (!message) {
    if (error.empty()) std::abort();
    return 0;
  }
  const room::Bytes written = room::encode(*message);
  std::string again;
  const auto reread = room::decode(written, again);
  if (!reread || !(*reread == *message)) {
    std::fprintf(stderr, "a message does not read back after writing it: %s\n", again.c_str());
    std::abort();
  }
  return 0;
}
