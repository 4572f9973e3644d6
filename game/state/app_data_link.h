#pragma once

// The link to the game object that a class keeps for itself and its subclasses: each use reads
// the game object that is alive now, made on first use as AppData::GetInstance() makes it. So a
// link never outlives the object it names: after a new game object replaces the old one, every
// link reads the new one.

#include "library/core/object.h"

namespace marrowtide::main {

class AppData;

class AppDataLink {
 public:
  constexpr AppDataLink() noexcept = default;
  AppDataLink(const AppDataLink&) = delete;
  AppDataLink& operator=(const AppDataLink&) = delete;

  // The game object alive now (AppData::GetInstance()).
  Ptr<AppData> Get() const;
  Ptr<AppData> operator->() const { return Get(); }
  operator Ptr<AppData>() const { return Get(); }
};

}  // namespace marrowtide::main
