#pragma once

// The last resort when a save cannot be written: the record store's write-error listener frees
// the game's resource sets one by one, in a fixed order, and retries the write after each, until
// it goes through.

#include <cstdint>

#include "library/core/object.h"
#include "library/io/record_store.h"

namespace marrowtide::main {

class RecordStoreResume : public Object, public selka::tessel::io::RecordStoreListener {
 public:
  // The number of release steps.
  static constexpr int32_t STEP_COUNT = 14;

  const char* TypeName() const override { return "RecordStoreResume"; }

  // Frees one set after another and flushes `dos` again after each. True only once a flush has
  // gone through; false when none did, whether sets were left to free or not.
  bool OnWriteRecordError(Ptr<java::io::DataOutputStream> dos, const Exception& err) override;

  // The resource index of each release step, for identification.
  static int32_t StepResourceIndex(int32_t step);
};

}  // namespace marrowtide::main
