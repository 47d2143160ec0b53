#pragma once
// How every score request waits for its answer: polled every `requestTime` up to `maxTime`, then
// waited on without polling. The engine's connect and read timeouts end every request, so the
// second wait cannot hang on a dead server.
//
//   float elapsed = 0.0f;
//   while (KeepPolling(*request, elapsed)) co_await eng::WaitSeconds{Modules::requestTime};
//   while (!request->isDone()) co_await eng::NextFrame{};
//
// (Not eng::waitUntil with a capturing lambda: GCC 12 destroys the operand's captures twice and
// corrupts the heap.)
#include "engine/net/request.h"

// Whether to wait one more polling step; counts the step into `elapsed`.
bool KeepPolling(const eng::net::Request& request, float& elapsed);
