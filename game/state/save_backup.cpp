/*
 * Keeps a second copy of a save record and puts it back when needed. Both directions run the bytes
 * through Prove before writing, so bytes that do not parse overwrite neither copy. Failure travels
 * as an Exception and ends here: BackUp drops it, Restore turns it into false.
 */
#include "game/state/save_backup.h"

#include "game/state/app_data.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::main {

using selka::common::cfg::Config;
using selka::tessel::io::RecordStore;
using selka::tessel::io::ToSigned;
using selka::tessel::util::Log;
using selka::tessel::util::Property;

namespace {

// Raises unless `data` reads as a save of the kind that `record` holds.
void Prove(int32_t record, const Array<int8_t>& data) {
  // The parsed Property is thrown away; only whether Load raises matters.
  Ref<Property> layout =
      record == SaveIds::RSSYS_SYSSAVE
          ? New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(), AppData::defSysSaveL_(),
                          AppData::defSysSaveS_(), AppData::defSysSaveB_())
          : New<Property>(AppData::defSaveP_(), AppData::defSaveI_(), AppData::defSaveL_(),
                          AppData::defSaveS_(), AppData::defSaveB_());
  layout->Load(data);
}

}  // namespace

void SaveBackup::BackUp(int32_t record) {
  try {
    Ref<RecordStore> store = RecordStore::OpenRecordStore(SaveIds::RS_SYSTEM);
    const Array<uint8_t> stored = store->ReadRecord(record);
    if (stored.IsNull() || stored.Length() == 0) return;
    Prove(record, ToSigned(stored));
    // Writes the bytes just as they were read, not a new serialisation of the parsed save.
    store->WriteRecord(record + SaveIds::RSSYS_BACKUP_OFFSET, stored);
  } catch (const Exception&) {
    // The backup keeps the last copy that read.
  }
}

bool SaveBackup::Restore(int32_t record, const std::function<void(const Array<int8_t>&)>& load) {
  try {
    const Array<uint8_t> backup =
        RecordStore::ReadRecord(SaveIds::RS_SYSTEM, record + SaveIds::RSSYS_BACKUP_OFFSET);
    if (backup.IsNull() || backup.Length() == 0) return false;
    const Array<int8_t> data = ToSigned(backup);
    // Proved whole before it replaces anything.
    Prove(record, data);
    // Runs before the write, so a raise in `load` leaves the record untouched. A false result
    // therefore does not mean that `load` never ran.
    load(data);
    RecordStore::WriteRecord(SaveIds::RS_SYSTEM, record, backup);
    return true;
  } catch (const Exception& e) {
    if (Config::PRINT) Log::Info(&e);
    return false;
  }
}

}  // namespace marrowtide::main
