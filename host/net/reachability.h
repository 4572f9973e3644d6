#pragma once

namespace host {

// Whether the machine has a way out to a network: an interface other than loopback that is up
// and holds an address. What the phone reports as reachability.
bool IsNetworkReachable();

}  // namespace host
