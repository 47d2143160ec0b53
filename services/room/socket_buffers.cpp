/*
 * Sets both buffers of a host's socket, then reads the receive size back, because the kernel may
 * cap it silently; 0 means unreadable.
 */
#include "services/room/socket_buffers.h"

#include <sys/socket.h>

namespace room {

std::size_t widenSocketBuffers(ENetHost& host, std::size_t bytes) {
  enet_socket_set_option(host.socket, ENET_SOCKOPT_RCVBUF, int(bytes));
  enet_socket_set_option(host.socket, ENET_SOCKOPT_SNDBUF, int(bytes));
  int granted = 0;
  socklen_t size = sizeof granted;
  if (getsockopt(host.socket, SOL_SOCKET, SO_RCVBUF, &granted, &size) != 0) return 0;
  return std::size_t(granted);
}

}  // namespace room
