// The system save: what outlives a single game (settings, the slot summaries, high scores,
// carry-over data, the service state, the campaign log, the error log). It is record 0 of the
// save store; every write first copies the previous record into record 5, provided the previous
// record reads, so record 5 always holds the last copy that was sound. Restoring from it is the
// boot screen's business.

#include <mutex>

#include "game/state/app_data.h"
#include "game/state/campaign_log.h"
#include "game/state/save_backup.h"
#include "game/state/save_blocks.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/java/util/vector.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/lang/language.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::main {

using selka::common::cfg::Config;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::util::Language;
using selka::tessel::util::Log;
using selka::tessel::util::Property;

namespace {

// The sound-effect level starts muted on these platforms when the build asks for it.
constexpr char16_t MUTED_PLATFORM_PREFIX[] = u"ap";
constexpr char16_t NO_RECORD_NAME[] = u"記録がありません";
constexpr char16_t START_MONEY[] = u"50";

Ref<Property> DefaultSystemSave() {
  return New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(), AppData::defSysSaveL_(),
                       AppData::defSysSaveS_(), AppData::defSysSaveB_());
}

}  // namespace

Array<Ref<Property>> AppData::defSysSaveP_() { return Array<Ref<Property>>(SYSSAVEP_END); }

Array<int32_t> AppData::defSysSaveI_() {
  return Array<int32_t>::Of({APPLI_VERSION,
                             0,
                             0,
                             3,
                             3,
                             0,
                             -1,
                             -1,
                             0,
                             0,
                             1,
                             0,
                             1,
                             0,
                             0,
                             -1,
                             0,
                             0,
                             1,
                             0,
                             0,
                             1,
                             0,
                             0,
                             0,
                             1,
                             0,
                             1,
                             1,
                             -1,
                             1,
                             1,
                             0,
                             1,
                             -1,
                             -1});
}

Array<int64_t> AppData::defSysSaveL_() { return Array<int64_t>(SYSSAVEL_END); }

Array<String> AppData::defSysSaveS_() {
  const String noRecord = Language::TranslateText(NO_RECORD_NAME, false);
  return Array<String>::Of({noRecord, noRecord, u"", u"", START_MONEY, START_MONEY, u"", u"", u"",
                            u"", u"", START_MONEY, START_MONEY});
}

Array<Array<int8_t>> AppData::defSysSaveB_() {
  Array<Array<int8_t>> blocks(SYSSAVEB_END);
  for (int32_t i = 0; i < SYSSAVEB_END; ++i) blocks[i] = Array<int8_t>(0);
  return blocks;
}

// The slot save's defaults; its layout and use belong to the slot saves.
Array<Ref<Property>> AppData::defSaveP_() { return Array<Ref<Property>>::Of({New<Property>()}); }

Array<int32_t> AppData::defSaveI_() {
  return Array<int32_t>::Of({1,  1,  4, 25200, 30, 150, 1, 0,  0,  0, 1, 1, -1,
                             -1, 1,  0, 0,     0,  15,  1, -1, 50, 2, 0, 0, 1,
                             1,  -1, 0, 0,     0,  0,   0, 0,  0,  0, 0, 0, 0});
}

Array<int64_t> AppData::defSaveL_() { return Array<int64_t>(SAVEL_END); }

Array<String> AppData::defSaveS_() { return Array<String>::Of({u"", u""}); }

Array<Array<int8_t>> AppData::defSaveB_() {
  Array<Array<int8_t>> blocks(SAVEB_END);
  for (int32_t i = 0; i < SAVEB_END; ++i) blocks[i] = Array<int8_t>(0);
  return blocks;
}

void AppData::InitSystemSaveData() {
  sysSave_ = DefaultSystemSave();
  if (Config::MUTE_SE && !platform_.IsNull() &&
      java::lang::StringEx::StartsWith(platform_, MUTED_PLATFORM_PREFIX, 0)) {
    sysSave_->ints[SYSSAVEI_SE_LEVEL] = 0;
  }
}

bool AppData::LoadSystem(const Array<int8_t>& data) {
  Array<int8_t> bytes = data;
  if (bytes.IsNull()) {
    Ref<RecordStore> store = RecordStore::OpenRecordStore(RS_SYSTEM);
    if (store->GetNumRecords() == 0) return false;
    bytes = ToSigned(store->ReadRecord(RSSYS_SYSSAVE));
  }
  InitSystemSaveData();
  sysSave_->Load(bytes);
  LoadCampaignLog();
  return true;
}

// A damaged log costs only its own entries from the damage on; the rest of the save stands.
void AppData::LoadCampaignLog() {
  const Array<int8_t> block = sysSave_->bins[SYSSAVEB_CAMPAIGN_LOG];
  if (block.IsNull() || block.Length() == 0) return;
  try {
    auto is = BlockReader(block);
    const int32_t count = is->ReadInt();
    campaignLog_ = New<java::util::Vector<game::CampaignLog>>();
    for (int32_t i = 0; i < count; ++i) {
      auto entry = New<game::CampaignLog>();
      entry->Load(is);
      campaignLog_->Add(entry);
    }
  } catch (const Exception& e) {
    Log::Info(&e);
  }
}

void AppData::OnSaveSystem() {
  std::lock_guard<std::recursive_mutex> lock(SaveSystemLockObj_);
  SaveBackup::BackUp(RSSYS_SYSSAVE);
  StoreServiceState();
  if (sysSave_->ints[SYSSAVEI_FIRST_VERSION] == -1) {
    sysSave_->ints[SYSSAVEI_FIRST_VERSION] = APPLI_VERSION;
  }
  StoreCampaignLog();
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, ToUnsigned(sysSave_->ToByteArray()));
}

// The service client's record is refreshed only when it has one to give.
void AppData::StoreServiceState() {
  const Array<int8_t> state = selka::tessel::system::SelkaBase::GetInstance()->Write();
  if (!state.IsNull() && state.Length() > 0) sysSave_->bins[SYSSAVEB_SELKA_SERVICE] = state;
}

void AppData::StoreCampaignLog() {
  try {
    sysSave_->bins[SYSSAVEB_CAMPAIGN_LOG] = Block([&](Ptr<java::io::DataOutputStream> os) {
      os->WriteInt(campaignLog_->Size());
      for (int32_t i = 0; i < campaignLog_->Size(); ++i) campaignLog_->ElementAt(i)->Save(os);
    });
  } catch (const Exception&) {
  }
}

}  // namespace marrowtide::main
