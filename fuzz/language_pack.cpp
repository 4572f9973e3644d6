// Language packs are downloaded and imported by players: any bytes must read as some pack header,
// some records and some configuration, or be refused with an error; never crash or hang.

#include <cstddef>
#include <cstdint>

#include "library/core/exception.h"
#include "library/lang/language.h"
#include "library/lang/language_config.h"

using selka::tessel::util::Language;
using selka::tessel::util::LanguageConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Array<uint8_t> bytes(static_cast<int32_t>(size));
  for (size_t i = 0; i < size; ++i) bytes[static_cast<int32_t>(i)] = data[i];
  const String text = String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    (void)Language::GetLanguagePackInfo(bytes);
  } catch (const Exception&) {
  }
  try {
    (void)Language::ReadLangPackRecords(text);
  } catch (const Exception&) {
  }
  try {
    Language::RecordTable records;
    (void)Language::ReadTemplate(text, records);
  } catch (const Exception&) {
  }
  try {
    Ref<LanguageConfig> config = New<LanguageConfig>();
    config->Load(bytes);
  } catch (const Exception&) {
  }
  Collect();
  return 0;
}
