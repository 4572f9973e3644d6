/*
 * Tells whether a network interface other than loopback is up with an IPv4 or IPv6 address. It
 * sends nothing, and a failed lookup counts as unreachable.
 */
#include "host/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace host {

bool IsNetworkReachable() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
    // Interfaces without an address are listed with a null pointer.
    if (entry->ifa_addr == nullptr) continue;
    const int family = entry->ifa_addr->sa_family;
    const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
    reachable = up && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(list);
  return reachable;
}

}  // namespace host
