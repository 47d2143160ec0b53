/*
 * Starts ENet once under call_once; later callers get the first result, so a failure is never
 * retried.
 */
#include "services/room/enet_init.h"

#include <enet/enet.h>

#include <mutex>

namespace room {

bool initEnet(std::string& error) {
  static std::once_flag once;
  static int result = 0;
  std::call_once(once, [] { result = enet_initialize(); });
  if (result != 0) error = "ENet could not start";
  return result == 0;
}

}  // namespace room
