#pragma once

// The service client is the process's: a game that booted made its session the current client,
// and that session stays current after the game has ended. A test that sets a client of its own,
// or none, holds one of these from before it: at its end the client current before the test is
// current again, and a test that wants none (the inert client) says so with `WithoutClient`.

#include <cstring>

#include "library/core/core.h"
#include "library/service/selka_base.h"

namespace test_support {

class ServiceClientKept {
 public:
  ServiceClientKept() : former_(Current()) {}
  ~ServiceClientKept() { selka::tessel::system::SelkaBase::SetInstance(former_); }
  ServiceClientKept(const ServiceClientKept&) = delete;
  ServiceClientKept& operator=(const ServiceClientKept&) = delete;

  // No client until the end: the service's operations do nothing, as before any game booted.
  void WithoutClient() { selka::tessel::system::SelkaBase::SetInstance(nullptr); }

 private:
  // The client set, or none when only the inert stand-in answers.
  static Ref<selka::tessel::system::SelkaBase> Current() {
    Ptr<selka::tessel::system::SelkaBase> client = selka::tessel::system::SelkaBase::GetInstance();
    if (std::strcmp(client->TypeName(), "SelkaBase.SelkaDummy") == 0) return nullptr;
    return client;
  }

  Ref<selka::tessel::system::SelkaBase> former_;
};

}  // namespace test_support
