#pragma once

// The launcher of the chat service's chat and ranking screens inside the maker's companion
// application: it hands them the game's product id and, for rankings, the player's scores. A
// game supplies the scores and whether the service is offered outside Japan.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace selka::tessel::system::lobi {

class LobiManager : public Object {
 public:
  static constexpr int32_t TYPE_CHAT = 0;
  static constexpr int32_t TYPE_RANKING = 1;

  // Keeps the device's country; becomes the instance.
  LobiManager();
  const char* TypeName() const override { return "LobiManager"; }
  // None until one has been made.
  static Ptr<LobiManager> GetInstance();

  // One row of values per ranking.
  virtual Array<Array<int64_t>> GetScoreList() = 0;
  // Whether the service is offered outside Japan too.
  virtual bool IsGlobal() = 0;

  Array<int8_t> WriteSendData(int32_t type, int32_t number);
  void Open(int32_t type, int32_t number);
  bool IsEnabled();

 protected:
  static inline Shared<Ref<LobiManager>> instance_;
  String country_;
};

}  // namespace selka::tessel::system::lobi
