#pragma once

#include "library/core/object.h"

namespace selka::tessel::system {

// The client of the maker's game service.
class SelkaBase : public Object {
 public:
  // A running connection, listed while it lasts; disposing it takes it off the list.
  class Connection : public Object {
   public:
    void Dispose();
  };

  // The client; an inert one when none has been created, never none.
  static Ptr<SelkaBase> GetInstance();
  // Lists a new connection (with retry off) and returns it.
  Ref<Connection> ReadyConnection();
  // Asks the service for its time and sets the server clock with it; a failed request raises an
  // exception with the HTTP client's error text, a reply that is no number a format error.
  void ConnectTime();
};

}  // namespace selka::tessel::system
