// The readers of the purchase manager's saved blocks, the scrambled receipt texts and the store's
// JSON values. The blocks come from the saves and the receipts from the store, so any bytes must
// read as values or raise the reader's error: never a crash, a hang or an allocation beyond what
// the data can hold. A service-record block that reads is written again and reads back to the
// same bytes. The first byte of the input chooses the reader.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "game/online/billing/billing_manager.h"
#include "game/online/billing/purchase.h"
#include "game/online/billing/receipt.h"
#include "host/store/data_folder.h"
#include "library/core/core.h"
#include "library/core/java/lang/j_string.h"
#include "library/util/config.h"

namespace {

using marrowtide::system::billing::ui::BillingItem;
using marrowtide::system::billing::ui::BillingManager;
using marrowtide::system::billing::ui::Receipt;
using marrowtide::system::billing::util::Json;
using marrowtide::system::billing::util::Purchase;

constexpr int32_t READERS = 4;

// The restore request of old blocks lives in the preferences, which need a data folder.
void UseDataFolder() {
  static bool made = false;
  if (made) return;
  made = true;
  std::string pattern = (std::filesystem::temp_directory_path() / "mt-fuzz-XXXXXX").string();
  const std::filesystem::path root = ::mkdtemp(pattern.data());
  host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root / "data"));
}

Ref<BillingManager> Manager() {
  Ref<BillingManager> manager = New<BillingManager>();
  BillingManager::SetInstance(manager);
  for (int32_t id : {0, 7, 999}) {
    Ref<BillingItem> item = New<BillingItem>();
    item->Init(id, BillingItem::FLAG_CONSUME | (id == 7 ? BillingItem::FLAG_GAMEONLY : 0),
               u"medal_100");
    manager->PutItem(item);
  }
  return manager;
}

String Text(const Array<int8_t>& bytes) { return java::lang::JString::New(bytes); }

void Read(int32_t kind, const Array<int8_t>& data) {
  switch (kind) {
    case 0: {
      Ref<BillingManager> manager = Manager();
      manager->Load(data);
      const Array<int8_t> written = manager->Write();
      Ref<BillingManager> again = Manager();
      again->Load(written);
      const Array<int8_t> rewritten = again->Write();
      if (rewritten.Length() != written.Length()) __builtin_trap();
      for (int32_t i = 0; i < written.Length(); ++i) {
        if (rewritten[i] != written[i]) __builtin_trap();
      }
      break;
    }
    case 1:
      Manager()->LoadGame(data);
      break;
    case 2: {
      const Array<uint8_t> bytes = Receipt::PasswordDecodeToBytes(Text(data));
      if (!bytes.IsNull() && bytes.Length() > (1 << 24)) __builtin_trap();
      break;
    }
    default: {
      const String json = Text(data);
      Json::ReadJSon(json, u"orderId");
      Json::AdjustJson(json);
      Ref<Purchase> purchase = New<Purchase>(u"inapp", json, u"");
      break;
    }
  }
}

}  // namespace

// The store's reader writes its counts to the debug console; a fuzzer runs it thousands of times
// a second.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  selka::common::cfg::Config::PRINT = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  UseDataFolder();
  Array<int8_t> rest(static_cast<int32_t>(size - 1));
  for (size_t i = 1; i < size; ++i)
    rest[static_cast<int32_t>(i - 1)] = static_cast<int8_t>(data[i]);
  try {
    Read(data[0] % READERS, rest);
  } catch (const Exception&) {
  }
  BillingManager::SetInstance(nullptr);
  Collect();
  return 0;
}
