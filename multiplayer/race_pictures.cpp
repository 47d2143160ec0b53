/*
 * Keeps one process-wide record, created on first use and reset in place.
 */
#include "multiplayer/race_pictures.h"

namespace race_pictures {

Record& current() {
  static Record record;
  return record;
}

void Clear() { current() = {}; }

}  // namespace race_pictures
