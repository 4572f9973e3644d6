// The slot save as the title hands it to the load: the record and the table blocks that it
// carries for the saved tables. A stored record may be damaged in any way, so every input must
// read or raise the reader's error: never a crash, a hang or an allocation beyond what the bytes
// can hold. A record that reads is written again to the same bytes.

#include <cstddef>
#include <cstdint>

#include "game/data/fix_event.h"
#include "game/data/wharf_hide.h"
#include "game/main/entry.h"
#include "game/state/app_data.h"
#include "library/core/core.h"
#include "library/io/property.h"
#include "library/util/config.h"

namespace {

using marrowtide::main::AppData;

bool Same(const Array<int8_t>& a, const Array<int8_t>& b) {
  if (a.Length() != b.Length()) return false;
  for (int32_t i = 0; i < a.Length(); i++) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  selka::common::cfg::Config::DEBUG = false;
  selka::common::cfg::Config::PRINT = false;
  // The game object makes its lists and players through the makers that the start-up hands
  // over.
  marrowtide::main::RegisterGameObjectScreens();
  Ptr<AppData> app = AppData::CreateForTools();
  // Two small tables with a hole, so that the blocks' indices land inside, on the hole and
  // beyond.
  app->eventList_ = Array<Ref<marrowtide::data::FixEvent>>::Of(
      {New<marrowtide::data::FixEvent>(), nullptr, New<marrowtide::data::FixEvent>()});
  app->wharfHideList_ = Array<Ref<marrowtide::data::WharfHide>>::Of(
      {New<marrowtide::data::WharfHide>(), New<marrowtide::data::WharfHide>()});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Array<int8_t> data(static_cast<int32_t>(size));
  for (size_t i = 0; i < size; ++i) data[static_cast<int32_t>(i)] = static_cast<int8_t>(bytes[i]);
  Ptr<AppData> app = AppData::GetInstance();
  try {
    app->save_ = AppData::ReadSlotSave(0, data, false);
    const Array<int8_t> written = app->save_->ToByteArray();
    if (!Same(AppData::ReadSlotSave(0, written, false)->ToByteArray(), written)) __builtin_trap();
    app->LoadSlotTables();
  } catch (const Exception&) {
  }
  app->save_ = nullptr;
  Collect();
  return 0;
}
