#pragma once

// Records read from one table line, and their per-game parts written and read back, for the
// tests of the master-data tables.

#include <gtest/gtest.h>

#include "game/data/string_array_stream.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/lang/language.h"
#include "library/util/config.h"

namespace table_test {

// A record of type T read from `line`.
template <typename T>
Ref<T> Read(const String& line) {
  Ref<T> record = New<T>();
  record->DataLoad(New<marrowtide::ext::util::StringArrayStream>(line));
  return record;
}

// What Save writes.
template <typename T>
Array<int8_t> Saved(Ptr<T> record) {
  auto bytes = New<java::io::ByteArrayOutputStream>();
  record->Save(New<java::io::DataOutputStream>(bytes));
  return bytes->ToByteArray();
}

template <typename T>
void LoadInto(Ptr<T> record, const Array<int8_t>& bytes) {
  record->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes)));
}

// Runs the rest of a scope in a build of one language (0 Japanese, 1 English).
class InLanguage {
 public:
  explicit InLanguage(int32_t language) : saved_(selka::common::cfg::Config::LANGUAGE) {
    Set(language);
  }
  ~InLanguage() { Set(saved_); }

 private:
  static void Set(int32_t language) {
    selka::common::cfg::Config::LANGUAGE = language;
    selka::tessel::util::Language::InitStaticFields();
    selka::tessel::util::Language::ClearCache();
  }
  int32_t saved_;
};

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override { marrowtide::main::AppData::CreateForTools(); }
};

}  // namespace table_test
