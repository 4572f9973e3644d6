#pragma once

// Helpers of the master-data tests: a record read from one table line, and its per-game part
// written and read back.

#include "game/data/string_array_stream.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"

namespace table_support {

template <class T>
Ref<T> Read(const String& line) {
  auto record = New<T>();
  record->DataLoad(New<marrowtide::ext::util::StringArrayStream>(line));
  return record;
}

template <class T>
Array<int8_t> Saved(Ptr<T> record) {
  auto bytes = New<java::io::ByteArrayOutputStream>();
  record->Save(New<java::io::DataOutputStream>(bytes));
  return bytes->ToByteArray();
}

template <class T>
void LoadInto(Ptr<T> record, const Array<int8_t>& data) {
  record->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(data)));
}

// The game object without its start-up, as the tools use it.
inline Ptr<marrowtide::main::AppData> App() { return marrowtide::main::AppData::CreateForTools(); }

}  // namespace table_support
