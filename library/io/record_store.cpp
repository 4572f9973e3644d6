/*
 * Keeps numbered records in numbered stores, as files or as Android preferences, depending on one
 * shared flag. A write goes from the payload through record_format::Encode to Store; a read comes
 * back from FetchStored through Decode. Setup has to run before stores are opened, because a store
 * takes the root storage as it is at construction. Built on these are a table of packaged resource
 * files, moves between the two media, whole-store bundles, file backups and a debug set of saves.
 */
#include "library/io/record_store.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "library/app/dialog.h"
#include "library/core/java/io/input_stream.h"
#include "library/io/byte_cast.h"
#include "library/io/compressor.h"
#include "library/io/encrypter.h"
#include "library/io/record_format.h"
#include "library/io/storage.h"
#include "library/io/stream_util.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "library/util/exceptions.h"
#include "library/util/log.h"

namespace selka::tessel::io {

using selka::common::cfg::Config;
using selka::tessel::native::SelkaPlugin;
using selka::tessel::util::Compressor;
using selka::tessel::util::Encrypter;
using selka::tessel::util::IllegalFileException;
using selka::tessel::util::Log;

namespace {

constexpr size_t NAME_DIGITS = 3;
constexpr uint8_t BUNDLE_PLAIN = 0;
constexpr uint8_t BUNDLE_COMPRESSED = 1;
// Names of the key-value store and the record folder that can be records: the store digit and
// at least three digits of record.
constexpr int32_t MIN_RECORD_NAME = 4;
constexpr char16_t RESOURCE_SUFFIX[] = u".dat";
constexpr char16_t BACKUP_SUFFIX[] = u"_backup";
constexpr char TEST_DATA_MARK[] = "TEST";
constexpr int32_t TEST_DATA_MARK_SIZE = 4;

bool EndsWith(std::u16string_view text, std::u16string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The decimal int that a whole text spells, or nothing.
std::optional<int64_t> ParseDecimal(std::u16string_view text) {
  if (text.empty()) return std::nullopt;
  const bool negative = text[0] == u'-';
  size_t i = negative || text[0] == u'+' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    value = value * 10 + (text[i] - u'0');
    // Checked at each digit, so that a long run of digits cannot overflow `value`. 2147483648 is
    // let through here because it is valid after a minus sign.
    if (value > INT32_MAX + int64_t{1}) return std::nullopt;
  }
  value = negative ? -value : value;
  // Rejects 2147483648 without a minus sign, the one value that the loop's limit lets through too
  // far.
  if (value > INT32_MAX) return std::nullopt;
  return value;
}

// The span owns nothing, so the array must outlive it; that is why callers hold the result of
// Key() in a local. Null and empty arrays both give an empty span.
std::span<const uint8_t> Span(const Array<uint8_t>& bytes) {
  if (bytes.IsNull() || bytes.Length() == 0) return {};
  return {bytes.Data(), static_cast<size_t>(bytes.Length())};
}

Array<uint8_t> ToArray(std::span<const uint8_t> bytes) {
  Array<uint8_t> array(static_cast<int32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), array.Data());
  return array;
}

}  // namespace

RecordStore::RecordStore(int rsId) : rsId_(rsId), storage_(rootStorage_) {}

RecordStore::RecordStore(int rsId, const String& assemblyName, const Array<uint8_t>& encryptionKey)
    : rsId_(rsId), storage_(rootStorage_), encryptionKey_(encryptionKey) {
  if (!assemblyName.IsNull() && !assemblyName.IsEmpty()) {
    storage_ = Storage::Open(Storage::MEDIA_RECORDSTORE, true, assemblyName);
  }
  // Runs after the storage is chosen, since GetNumRecords looks in it. That call stands last so
  // that the names are listed only when the cheaper tests have passed.
  if (Config::DEBUG && rsId_ == SAVE_STORE && !Config::TESSEL_EDITOR && !testDataDialog_ &&
      GetNumRecords() == 0) {
    OfferTestData();
  }
}

RecordStore::~RecordStore() = default;

// The resource store is special only once a file has been registered; until then it reads and
// writes like the others.
bool RecordStore::IsResourceStore() const {
  return rsId_ == RESOURCE_STORE && !resourceFiles_.IsNull();
}

// Only a null key falls back to the default. An empty one is used as given, and encoding with it
// raises IndexOutOfBoundsException.
Array<uint8_t> RecordStore::Key() const {
  return encryptionKey_.IsNull() ? Encrypter::GetKey() : encryptionKey_;
}

// Store 2, record 7 gives "2007", which is 2 * 1000 + 7; the counting and moving methods split the
// number again by RECORDS_PER_STORE. For a registered resource the name comes from the table, and
// is null when the id has no file.
String RecordStore::GetFileName(int rsId, int rcId) {
  if (rsId == RESOURCE_STORE && !resourceFiles_.IsNull()) {
    const String file = GetResourceFile(rcId);
    if (file.IsNull()) return nullptr;
    return EndsWith(file.View(), RESOURCE_SUFFIX) ? file : file + String(RESOURCE_SUFFIX);
  }
  std::string record = std::to_string(rcId);
  // Negative ids are not padded, as the zeros would land in front of the minus sign.
  if (record.size() < NAME_DIGITS && rcId >= 0) {
    record.insert(0, NAME_DIGITS - record.size(), '0');
  }
  return String::FromUtf8(std::to_string(rsId) + record);
}

// A missing record comes back as an empty array, so ReadRecord can take its length without a null
// test.
Array<uint8_t> RecordStore::FetchStored(const String& name) {
  const Array<uint8_t> stored =
      usePreference_ ? ToUnsigned(SelkaPlugin::GetPreference(name)) : storage_->Read(name);
  return stored.IsNull() ? Array<uint8_t>(0) : stored;
}

void RecordStore::Store(const String& name, const Array<uint8_t>& stored) {
  if (usePreference_) {
    SelkaPlugin::PutPreference(name, ToSigned(stored));
  } else {
    storage_->Write(name, stored);
  }
}

void RecordStore::Remove(const String& name) {
  if (usePreference_) {
    SelkaPlugin::RemovePreference(name);
  } else {
    storage_->Delete(name);
  }
}

Array<String> RecordStore::ListNames() {
  return usePreference_ ? SelkaPlugin::GetPreferenceKeys() : storage_->GetFiles();
}

// Returns the highest record number plus one, not how many records exist: "1000" and "1004" alone
// give 5 for store 1. Callers use it as the next free id and as a loop limit, so gaps count as
// records.
int RecordStore::GetNumRecords() {
  if (IsResourceStore()) return 0;
  const Array<String> names = ListNames();
  if (names.IsNull()) return 0;
  // One character stands for the store, which works for store numbers 0 to 9.
  const char16_t digit = static_cast<char16_t>(u'0' + rsId_);
  int count = 0;
  for (const String& name : names) {
    if (name.IsNull() || name.IsEmpty() || name[0] != digit) continue;
    std::u16string_view text = name.View();
    const size_t slash = text.find_last_of(u"/\\");
    if (slash != std::u16string_view::npos) text = text.substr(slash + 1);
    const size_t dot = text.rfind(u'.');
    if (dot != std::u16string_view::npos) text = text.substr(0, dot);
    const auto value = ParseDecimal(text);
    // Names that are not plain numbers are passed over, among them backups such as "1002_backup".
    if (!value) continue;
    const int record = static_cast<int>(*value % RECORDS_PER_STORE);
    if (count <= record) count = record + 1;
  }
  return count;
}

// Stores zero bytes without a checksum, which ReadRecord returns as an empty record. The name now
// exists, so the next call gives a higher id. A resource store gives -1.
int RecordStore::AddRecord(int /*size*/) {
  if (IsResourceStore()) return -1;
  const int id = GetNumRecords();
  Store(GetFileName(rsId_, id), Array<uint8_t>(0));
  return id;
}

int RecordStore::AddRecord(const Array<uint8_t>& data) {
  const int id = AddRecord(0);
  if (id >= 0) WriteRecord(id, data);
  return id;
}

// The temporary holder takes the clearing done by the other overload, so the caller's own array
// reference is untouched.
void RecordStore::WriteRecord(int rcId, const Array<uint8_t>& data) {
  Array<Array<uint8_t>> holder(1);
  holder[0] = data;
  WriteRecord(rcId, holder);
}

// Writes data[0] alone and empties that slot before encoding, so the caller's holder no longer
// refers to the payload even when the write fails. With a resource store it returns early and
// leaves the slot filled.
void RecordStore::WriteRecord(int rcId, const Array<Array<uint8_t>>& data) {
  if (IsResourceStore()) return;
  const String name = GetFileName(rsId_, rcId);
  const Array<uint8_t> payload = data[0];
  data[0] = nullptr;
  if (payload.IsNull()) throw NullPointerException(u"RecordStore.WriteRecord: no payload");
  const Array<uint8_t> key = Key();
  Store(name, ToArray(record_format::Encode(Span(payload), Span(key))));
}

bool RecordStore::ExistRecord(int rcId) {
  // True for whatever id is asked, so it does not promise that a resource file is registered under
  // it.
  if (IsResourceStore()) return true;
  const String name = GetFileName(rsId_, rcId);
  if (!usePreference_) return storage_->Exists(name);
  const Array<String> keys = SelkaPlugin::GetPreferenceKeys();
  return std::find(keys.begin(), keys.end(), name) != keys.end();
}

Array<uint8_t> RecordStore::ReadRecord(int rcId) {
  if (IsResourceStore()) {
    // Resource files are returned as they are, with no unscrambling and no checksum test.
    return Storage::Read(Storage::MEDIA_RESOURCE, false, GetFileName(rsId_, rcId));
  }
  const Array<uint8_t> stored = FetchStored(GetFileName(rsId_, rcId));
  // A missing record and an empty one look the same to the caller: both give length 0.
  if (stored.Length() == 0) return stored;
  const Array<uint8_t> key = Key();
  const auto payload = record_format::Decode(Span(stored), Span(key));
  // A failed checksum raises an exception, so damaged data is never returned as a payload.
  if (!payload) throw IllegalFileException();
  return ToArray(*payload);
}

// The count can fall by more than one: with records 0 and 4 present it is 5, and removing 4 leaves
// 1.
void RecordStore::RemoveLastRecord() {
  if (IsResourceStore()) return;
  const int count = GetNumRecords();
  if (count > 0) Remove(GetFileName(rsId_, count - 1));
}

void RecordStore::RemoveAllRecord() {
  if (IsResourceStore()) return;
  const Array<String> names = ListNames();
  if (names.IsNull()) return;
  for (const String& name : names) {
    if (!name.IsNull()) Remove(name);
  }
}

// The size is that of the stored form, including the 8 checksum bytes: a payload of 100 bytes
// gives 108. A missing preference gives -1.
int RecordStore::GetRecordSize(int rcId) {
  if (IsResourceStore()) return 0;
  const String name = GetFileName(rsId_, rcId);
  if (!usePreference_) return storage_->GetSize(name);
  const Array<int8_t> stored = SelkaPlugin::GetPreference(name);
  return stored.IsNull() ? -1 : stored.Length();
}

Ref<RecordStore> RecordStore::OpenRecordStore(int rsId) {
  return OpenRecordStore(rsId, nullptr, nullptr);
}

Ref<RecordStore> RecordStore::OpenRecordStore(int rsId, const String& assemblyName,
                                              const Array<uint8_t>& encryptionKey) {
  return New<RecordStore>(rsId, assemblyName, encryptionKey);
}

Array<uint8_t> RecordStore::ReadRecord(int rsId, int rcId) {
  return OpenRecordStore(rsId)->ReadRecord(rcId);
}

void RecordStore::WriteRecord(int rsId, int rcId, const Array<uint8_t>& data) {
  OpenRecordStore(rsId)->WriteRecord(rcId, data);
}

bool RecordStore::Setup() {
  rootStorage_ = Storage::Open(Storage::MEDIA_RECORDSTORE, true);
  return true;
}

void RecordStore::SetPreferenceMode(bool use) {
  // A request for preferences takes effect only on Android outside the editor. The flag is shared,
  // so stores that are already open change medium too, while existing records stay where they are
  // until one of the two move methods runs.
  usePreference_ = use && Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !Config::TESSEL_EDITOR;
}

void RecordStore::PreferencesToFile() {
  // Does its work only while files are the medium in use, so SetPreferenceMode(false) has to come
  // first.
  if (usePreference_) return;
  const Array<String> keys = SelkaPlugin::GetPreferenceKeys();
  if (keys.IsNull()) return;
  std::vector<std::pair<String, int64_t>> collected;
  for (const String& key : keys) {
    if (key.IsNull() || key.Length() < MIN_RECORD_NAME) continue;
    if (const auto id = ParseDecimal(key.View())) collected.emplace_back(key, *id);
  }
  for (const auto& [key, id] : collected) {
    try {
      const Array<int8_t> value = SelkaPlugin::GetPreference(key);
      // Raising here skips the removal below, so a key whose value cannot be read is logged and
      // kept.
      if (value.IsNull()) throw NullPointerException(u"no value under " + key);
      const int store = static_cast<int>(id / RECORDS_PER_STORE);
      const int record = static_cast<int>(id % RECORDS_PER_STORE);
      // A record that already exists as a file wins over the preference. The bytes are moved in
      // their stored form, still scrambled, so no key is needed. The one-argument constructor also
      // avoids the offer of test data.
      if (!New<RecordStore>(store)->ExistRecord(record) && value.Length() > 0) {
        rootStorage_->Write(GetFileName(store, record), ToUnsigned(value));
      }
      // Comes after the write, so a write that raises leaves the preference in place. It is also
      // reached when nothing was copied, because the file existed or the value was empty.
      SelkaPlugin::RemovePreference(key);
    } catch (const Exception& e) {
      // Caught for each key separately, so one failure does not stop the rest from being moved.
      Log::Info(u"RecordStore.PreferencesToFile: " + key, &e);
    }
  }
}

void RecordStore::FileToPreferences() {
  // The counterpart of PreferencesToFile, which works only after preference mode has been switched
  // on.
  if (!usePreference_) return;
  const Array<String> names = rootStorage_->GetFiles();
  if (names.IsNull()) return;
  std::vector<std::pair<String, int64_t>> collected;
  for (const String& name : names) {
    if (name.IsNull() || name.Length() < MIN_RECORD_NAME) continue;
    if (const auto id = ParseDecimal(name.View())) collected.emplace_back(name, *id);
  }
  for (const auto& [name, id] : collected) {
    try {
      const int store = static_cast<int>(id / RECORDS_PER_STORE);
      const int record = static_cast<int>(id % RECORDS_PER_STORE);
      const Array<uint8_t> contents = rootStorage_->Read(name);
      if (!New<RecordStore>(store)->ExistRecord(record) && !contents.IsNull() &&
          contents.Length() > 0) {
        SelkaPlugin::PutPreference(GetFileName(store, record), ToSigned(contents));
      }
      // Deleted only after the preference was put, but also when an existing preference was kept
      // or the file held nothing.
      rootStorage_->Delete(name);
    } catch (const Exception& e) {
      Log::Info(u"RecordStore.FileToPreferences: " + name, &e);
    }
  }
}

void RecordStore::RegistResource(int id, const String& file) {
  if (id < 0) throw IndexOutOfBoundsException(u"RecordStore.RegistResource: negative id");
  // Registering id 5 in a table of 3 makes it 6 long and leaves 3 and 4 null, which
  // GetResourceFile reports as having no file. Registering a used id replaces its file.
  if (resourceFiles_.IsNull() || resourceFiles_.Length() < id + 1) {
    Array<String> longer(id + 1);
    if (!resourceFiles_.IsNull()) {
      std::copy_n(resourceFiles_.Data(), resourceFiles_.Length(), longer.Data());
    }
    resourceFiles_ = longer;
  }
  resourceFiles_[id] = file;
}

// The new id is the table's length, so gaps left by RegistResource are not filled.
int RecordStore::CreateResource(const String& file) {
  const int id = resourceFiles_.IsNull() ? 0 : resourceFiles_.Length();
  RegistResource(id, file);
  return id;
}

String RecordStore::GetResourceFile(int id) {
  if (resourceFiles_.IsNull() || id < 0 || id >= resourceFiles_.Length()) return nullptr;
  return resourceFiles_[id];
}

// Payloads go into the bundle unscrambled, since ReadRecord decodes them; one damaged record
// raises and no bundle is made. The first byte is the flag and stays outside the compression. A
// single record of 3 bytes gives an entry of 4 + 4 + 3 = 11 bytes and a plain bundle of 12.
Array<uint8_t> RecordStore::ReadAllRecords(const Array<int32_t>& exclude, bool compress) {
  Ref<RecordStore> store = OpenRecordStore(SAVE_STORE);
  std::vector<uint8_t> body;
  for (int id = 0; id < store->GetNumRecords(); ++id) {
    // An excluded record gets no entry at all, whereas an empty one gets an entry of length 0.
    // WriteAllRecords therefore leaves the first alone and overwrites the second.
    if (!exclude.IsNull() && std::find(exclude.begin(), exclude.end(), id) != exclude.end()) {
      continue;
    }
    record_format::AppendEntry(body, id, Span(store->ReadRecord(id)));
  }
  const std::vector<uint8_t> packed =
      compress ? Compressor::Compress(std::span<const uint8_t>(body)) : body;
  Array<uint8_t> bundle(static_cast<int32_t>(packed.size() + 1));
  bundle[0] = compress ? BUNDLE_COMPRESSED : BUNDLE_PLAIN;
  std::copy(packed.begin(), packed.end(), bundle.Data() + 1);
  return bundle;
}

// A bundle comes from the service: it is read and checked whole before the first record is
// replaced, so a damaged one leaves every save as it was.
void RecordStore::WriteAllRecords(const Array<uint8_t>& data) {
  Ref<RecordStore> store = OpenRecordStore(SAVE_STORE);
  const uint8_t flag = data[0];
  const std::span<const uint8_t> rest = Span(data).subspan(1);
  // Any flag other than BUNDLE_COMPRESSED is read as a plain body.
  const std::vector<uint8_t> body = flag == BUNDLE_COMPRESSED
                                        ? Compressor::Expand(rest)
                                        : std::vector<uint8_t>(rest.begin(), rest.end());
  // Missing ids are filled up first: with 2 records present, an entry for id 4 adds empty records
  // 2, 3 and 4 and then writes 4. Records that the bundle does not mention keep their contents.
  for (const record_format::BundleEntry& entry : record_format::ParseBundle(body)) {
    while (store->GetNumRecords() <= entry.id) store->AddRecord(0);
    // Scrambles the payload again with this store's own key, so the bundle does not depend on the
    // key it was made under.
    store->WriteRecord(entry.id, ToArray(entry.payload));
  }
}

// Backups are copies of files, so there are none in preference mode.
bool RecordStore::BackupSupported() {
  return !usePreference_ && (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID ||
                             Config::APPLI_TYPE == Config::APPLITYPE_IPHONE);
}

// "1007" becomes "1007_backup" and "a.dat" becomes "a_backup.dat". The suffix stops a record's
// backup from parsing as a number, which keeps it out of GetNumRecords and of the moves between
// media.
String RecordStore::BackupName(const String& name) {
  const std::u16string_view text = name.View();
  const size_t dot = text.rfind(u'.');
  if (dot == std::u16string_view::npos) return name + String(BACKUP_SUFFIX);
  return String::FromUtf16(text.substr(0, dot)) + String(BACKUP_SUFFIX) +
         String::FromUtf16(text.substr(dot));
}

bool RecordStore::Backup(int rsId, int rcId) {
  if (!BackupSupported()) return false;
  Ref<RecordStore> store = OpenRecordStore(rsId);
  const String name = GetFileName(rsId, rcId);
  const Array<uint8_t> stored = store->storage_->Read(name);
  // With nothing to copy, an earlier backup stays as it was. The stored bytes are copied without
  // decoding, so success says nothing about their checksum.
  if (stored.IsNull() || stored.Length() == 0) return false;
  store->storage_->Write(BackupName(name), stored);
  return true;
}

bool RecordStore::Restore(int rsId, int rcId) {
  if (!BackupSupported()) return false;
  Ref<RecordStore> store = OpenRecordStore(rsId);
  const String name = GetFileName(rsId, rcId);
  const String backup = BackupName(name);
  if (!store->storage_->Exists(backup)) return false;
  const Array<uint8_t> stored = store->storage_->Read(backup);
  if (stored.IsNull() || stored.Length() == 0) return false;
  store->storage_->Write(name, stored);
  // Deleted only after the record is written, so a write that raises keeps the backup. A restore
  // uses the backup up, and a second one returns false.
  store->storage_->Delete(backup);
  return true;
}

bool RecordStore::ExistBackup(int rsId, int rcId) {
  if (!BackupSupported()) return false;
  Ref<RecordStore> store = OpenRecordStore(rsId);
  return store->storage_->Exists(BackupName(GetFileName(rsId, rcId)));
}

// A debug build can start from a packaged set of saves; the player is asked once a run.
void RecordStore::OfferTestData() {
  // Set before the file is looked at, so a missing or unmarked file also counts as the one
  // attempt.
  testDataDialog_ = true;
  const Array<uint8_t> data = Storage::Read(Storage::MEDIA_RESOURCE, false, TEST_DATA_FILE);
  if (data.IsNull() || data.Length() <= 3 || data.Length() < TEST_DATA_MARK_SIZE ||
      !std::equal(TEST_DATA_MARK, TEST_DATA_MARK + TEST_DATA_MARK_SIZE, data.Data())) {
    return;
  }
  using selka::tessel::ui::Dialog;
  Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_YESNO, u"確認");
  dialog->SetText(u"テストデータを使いますか？");
  // Captures the data by value and not the store, so the answer may arrive after this method has
  // returned and the store is gone.
  dialog->Show([data](int32_t button) {
    if (button == Dialog::BUTTON_YES) UnpackTestData(data);
  });
}

void RecordStore::UnpackTestData(const Array<uint8_t>& data) {
  using selka::tessel::util::StreamUtil;
  Ref<java::io::ByteArrayInputStream> stream = New<java::io::ByteArrayInputStream>(ToSigned(data));
  // Skips the mark, which OfferTestData has already compared. After it come an entry count and,
  // for each entry, a name and its bytes.
  StreamUtil::Read(stream, TEST_DATA_MARK_SIZE);
  const int32_t count = StreamUtil::ReadInt(stream);
  // The entries are written below the record folder itself, whatever the root folder; the
  // storage refuses names that climb out of it.
  Ref<Storage> folder = New<Storage>(Storage::GetFolder(Storage::MEDIA_RECORDSTORE),
                                     Storage::MEDIA_RECORDSTORE, true, u"/");
  for (int32_t i = 0; i < count; ++i) {
    const String name = StreamUtil::ReadString(stream);
    // Written without encoding, so an entry must already be in the stored form for ReadRecord to
    // accept it.
    const Array<uint8_t> entry = ToUnsigned(StreamUtil::Read(stream, true));
    if (usePreference_) {
      SelkaPlugin::PutPreference(name, ToSigned(entry));
    } else {
      // A name ending in "/" only makes the folder.
      folder->Write(name, entry);
    }
  }
}

}  // namespace selka::tessel::io
