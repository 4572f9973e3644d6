#pragma once

// The game's session on the maker's service: the service client with the game's own requests.

#include "library/core/object.h"
#include "library/service/selka_base.h"

namespace marrowtide::online {

class SelkaService : public selka::tessel::system::SelkaBase {
 public:
  const char* TypeName() const override { return "SelkaService"; }

  // The session, made on first use and registered as the service client.
  static Ptr<SelkaService> GetInstance();
};

}  // namespace marrowtide::online
