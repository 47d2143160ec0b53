#pragma once
// Room for the traffic that arrives while a busy host is sending. ENet asks the kernel for 256 KB
// each way; a server relaying a thousand races receives about 40 MB a second, so that fills in a
// few milliseconds of a late turn of its loop, and every datagram beyond it is lost: streams drop
// and reliable calls wait for ENet to resend them.
#include <enet/enet.h>

#include <cstddef>

namespace room {

inline constexpr std::size_t kBusyHostSocketBytes = 8 * 1024 * 1024;

// Asks for `bytes` each way; the kernel grants up to its own limit (net.core.rmem_max and
// wmem_max). Returns the receive buffer granted.
std::size_t widenSocketBuffers(ENetHost& host, std::size_t bytes = kBusyHostSocketBytes);

}  // namespace room
