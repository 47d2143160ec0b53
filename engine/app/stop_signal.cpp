/*
 * Turns SIGTERM and SIGINT into a flag to poll, never cleared here, because handlers may do
 * little.
 */
#include "engine/app/stop_signal.h"

#include <csignal>

namespace eng {
namespace {

volatile std::sig_atomic_t signalled = 0;

extern "C" void noteStopSignal(int) { signalled = 1; }

}  // namespace

void catchStopSignals() {
  std::signal(SIGTERM, noteStopSignal);
  std::signal(SIGINT, noteStopSignal);
}

bool stopSignalled() { return signalled != 0; }

}  // namespace eng
