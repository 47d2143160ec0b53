// Helper of the prefs crash test: commits the store in a loop until it is killed.
// Usage: prefs_commit_loop FILE KEYS
// Each state n holds, for k in 0..KEYS-1, "i<k>" = n, "f<k>" = n + 0.5 and "s<k>" = a text made
// from n, plus "counter" = n, so a store read back is consistent exactly when all keys agree.
// It starts from the counter it finds in the file and writes "r" to stdout once it has loaded.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/prefs/prefs.h"
#include "tests/engine/prefs/commit_loop_state.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE KEYS\n", argv[0]);
    return 2;
  }
  eng::log::setLevel(eng::log::Level::error);
  const int keys = std::atoi(argv[2]);
  eng::Prefs prefs(argv[1]);
  int n = prefs.getInt("counter", 0);
  std::fputs("r", stdout);
  std::fflush(stdout);
  for (;;) {
    ++n;
    commitLoopState::write(prefs, n, keys);
    prefs.commit();
  }
}
