/*
 * Holds the balance on both sides of a change and can write itself into the wallet's save block
 * and read itself back.
 */
#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/io/i_serializable.h"

namespace marrowtide::system::coin::ui {

// One change of the medal balance, for the medal history.
class CoinLogRecord : public Object, public selka::tessel::util::ISerializable {
 public:
  CoinLogRecord() = default;
  const char* TypeName() const override { return "CoinLogRecord"; }

  void Serialize(Ptr<java::io::OutputStream> stream) override;
  void Deserialize(Ptr<java::io::InputStream> stream) override;

  int32_t Type = 0;
  int32_t Before = 0;
  int32_t After = 0;
  int64_t Time = 0;
  // Null is allowed and survives saving as distinct from an empty array.
  Array<int32_t> Params;
};

}  // namespace marrowtide::system::coin::ui
