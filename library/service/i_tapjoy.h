#pragma once

namespace selka::tessel::system {

// The offer wall's component, when one is attached to the application: the service client asks
// it to refresh the player's balance whenever a game starts or is loaded.
class ITapjoy {
 public:
  virtual ~ITapjoy() = default;
  virtual void CallBalance() = 0;
};

}  // namespace selka::tessel::system
