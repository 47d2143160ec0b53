#pragma once
// How a stand-in server runs: on a free loopback port, announced on stdout as the first line
// "listening on http://127.0.0.1:PORT" (the scenario launcher waits for it), until it is killed.
#include <httplib.h>

#include <cstdio>

// The stand-in's exit code: 1 when no port could be taken.
inline int ServeStandin(httplib::Server& server) {
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) return 1;
  std::printf("listening on http://127.0.0.1:%d\n", port);
  std::fflush(stdout);
  server.listen_after_bind();
  return 0;
}
