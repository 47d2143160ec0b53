/*
 * Allows polling steps until their nominal sum, not measured time, reaches the limit.
 */
#include "online/score_wait.h"

#include "core/hub/modules.h"

bool KeepPolling(const eng::net::Request& request, float& elapsed) {
  if (request.isDone() || elapsed >= Modules::maxTime) return false;
  elapsed += Modules::requestTime;
  return true;
}
