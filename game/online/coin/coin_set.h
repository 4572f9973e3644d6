#pragma once

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"
#include "library/io/i_serializable.h"

namespace marrowtide::system::coin::ui {

// One lot of medals in the wallet: the free medals (catalogue id -1), or the medals of one
// purchase with the catalogue item and store order they came from, and how long they last.
class CoinSet : public Object, public selka::tessel::util::ISerializable {
 public:
  static constexpr int32_t NEVER_EXPIRES = -1;

  CoinSet() : CoinSet(-1, 0) {}
  CoinSet(int32_t itemId, int32_t num);
  const char* TypeName() const override { return "CoinSet"; }

  // The bonus medals shown beside a purchased lot: a quarter of what its item provides.
  int32_t GetBonusValue() const;

  void Serialize(Ptr<java::io::OutputStream> stream) override;
  void Deserialize(Ptr<java::io::InputStream> stream) override;

  int32_t ItemId = -1;
  String OrderId;
  int32_t Num = 0;
  int64_t PurchaseTime = 0;
  int64_t RemainDays = NEVER_EXPIRES;
  bool Expiration = false;
};

}  // namespace marrowtide::system::coin::ui
