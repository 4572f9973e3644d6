#pragma once

// The account migration through the web account: a linked game leaves its data under a
// password on the account's server, and a game on another device reads them back. Nothing in the
// game uses it yet.

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace marrowtide::main {
class AppData;
}
namespace selka::tessel::system {
class SelkaBase;
}

namespace marrowtide::system {

class SelkaAccountConnect : public Object {
 public:
  const char* TypeName() const override { return "SelkaAccountConnect"; }

  // Made on first use.
  static Ptr<SelkaAccountConnect> GetInstance();
  SelkaAccountConnect();

  // Leaves the data under `passward`; false when not linked or nothing came back. Never raises.
  bool SendSelkaAccountMigData(const String& passward);
  // The user id, code and time stamp that the server keeps for this account, or null. Never
  // raises.
  Array<String> GetSelkaAccountMigData();

  static inline Weak<main::AppData> apdat_;
  static inline Weak<selka::tessel::system::SelkaBase> tq;

 private:
  static inline Shared<Ref<SelkaAccountConnect>> instance_;
};

}  // namespace marrowtide::system
