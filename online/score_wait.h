#pragma once
// How every score request waits for its answer: polled every `requestTime` up to `maxTime`, then
// waited on without polling. The engine's connect and read timeouts end every request, so the
// second wait cannot hang on a dead server.
//
//   float elapsed = 0.0f;
//   while (KeepPolling(*request, elapsed)) co_await eng::WaitSeconds{Modules::requestTime};
//   co_await eng::waitUntil([request] { return request->isDone(); });
#include "engine/net/request.h"

// Whether to wait one more polling step; counts the step into `elapsed`.
bool KeepPolling(const eng::net::Request& request, float& elapsed);
