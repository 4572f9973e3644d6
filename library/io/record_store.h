#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class DataOutputStream;
}

namespace selka::tessel::io {

class Storage;

// Told of failed record writes; the game registers one. No operation of the store calls it.
class RecordStoreListener {
 public:
  virtual ~RecordStoreListener() = default;
  virtual bool OnWriteRecordError(Ptr<java::io::DataOutputStream> dos, const Exception& err) = 0;
};

// Numbered stores of numbered records: the system save and the save slots are records of store
// 0, the resource archives packaged with the game are the records of store 1. Every record is
// kept in one stored form, the 8-byte big-endian checksum of the payload in front of it and the
// whole scrambled with the store's key, as a file of the record folder or, on the phone, as an
// entry of the platform plug-in's key-value store. A record is read and written whole.
//
// Store 1 while a resource table is set is a read-only view of the packaged archives.
class RecordStore : public Object {
 public:
  // The store of the saves, and the store that the resource table makes a view of the archives.
  static constexpr int SAVE_STORE = 0;
  static constexpr int RESOURCE_STORE = 1;
  static constexpr int ADDR_EXIST_FLAG = -4;
  static constexpr int ADDR_NUM_RECORDS = -8;
  static constexpr int RSTORE_MAX = 5;
  static constexpr int RINFO_SIZE = 25;
  static constexpr int RSINFO_SIZE = 8;
  // The checksum in front of every stored record.
  static constexpr int CRC_SIZE = 8;
  // Record ids in names count modulo this; a bundle may carry ids below it only.
  static constexpr int RECORDS_PER_STORE = 1000;

  explicit RecordStore(int rsId);
  // A store with its own key; a non-empty assemblyName gives it the record folder of that
  // hosted application. In a debug build an empty store 0 offers, once a run, the packaged test
  // saves "save.bin".
  RecordStore(int rsId, const String& assemblyName, const Array<uint8_t>& encryptionKey);
  ~RecordStore() override;

  const char* TypeName() const override { return "RecordStore"; }

  // The highest record id found + 1 (not a count of records); 0 when there is none.
  int GetNumRecords();
  // Stores an empty record under the next id and returns the id; size is not used.
  int AddRecord(int size);
  // AddRecord, then WriteRecord of data under the new id.
  int AddRecord(const Array<uint8_t>& data);
  void WriteRecord(int rcId, const Array<uint8_t>& data);
  // Takes the payload out of data[0], so that the caller no longer holds it, and stores it.
  void WriteRecord(int rcId, const Array<Array<uint8_t>>& data);
  bool ExistRecord(int rcId);
  // The payload; a record never written reads as an empty array. A record that fails its
  // checksum raises IllegalFileException.
  Array<uint8_t> ReadRecord(int rcId);
  // Deletes the record with the highest id.
  void RemoveLastRecord();
  // Deletes everything kept in the record folder or the key-value store, all stores included.
  void RemoveAllRecord();
  // The stored size, checksum included; -1 when absent.
  int GetRecordSize(int rcId);
  void CloseRecordStore() {}
  void Dispose() {}
  int GetSizeAvailable() const { return STORE_CAPACITY; }
  int GetCapacity() const { return STORE_CAPACITY; }
  int GetSize() const { return 0; }

  static Ref<RecordStore> OpenRecordStore(int rsId);
  static Ref<RecordStore> OpenRecordStore(int rsId, const String& assemblyName,
                                          const Array<uint8_t>& encryptionKey);
  static Array<uint8_t> ReadRecord(int rsId, int rcId);
  static void WriteRecord(int rsId, int rcId, const Array<uint8_t>& data);

  // Opens the shared record folder again; run whenever Config::ROOT_FOLDER changes.
  static bool Setup();
  static bool CreateRecordStore() { return Setup(); }
  // Keeps records in the plug-in's key-value store; takes effect only on a phone build outside
  // the editor.
  static void SetPreferenceMode(bool use);
  static bool UsePreference() { return usePreference_; }
  // Move records between the key-value store and the record folder.
  static void PreferencesToFile();
  static void FileToPreferences();

  // "0005" for store 0, record 5; on the resource store the packaged file's name.
  static String GetFileName(int rsId, int rcId);
  static int GetRecordInfoSize() { return RINFO_SIZE + RSINFO_SIZE; }
  static void SetListener(RecordStoreListener* listener) { listener_ = listener; }
  static RecordStoreListener* GetListener() { return listener_; }

  static void SetResourceFiles(const Array<String>& files) { resourceFiles_ = files; }
  static void RegistResource(int id, const String& file);
  static int CreateResource(const String& file);
  static String GetResourceFile(int id);

  // The payloads of all records of store 0 as one bundle: a flag byte (1 when the body is a
  // Huffman blob), then per record its int id, int length and payload. Ids in exclude are left
  // out.
  static Array<uint8_t> ReadAllRecords(const Array<int32_t>& exclude, bool compress);
  // Puts a bundle back into store 0. The whole bundle is read and checked first (ids 0 to 999,
  // every entry complete), since it comes from the service: a bad bundle raises EOFException or
  // IOException and writes nothing. Missing records below an id are created empty.
  static void WriteAllRecords(const Array<uint8_t>& data);

  // A raw copy of one stored record beside it ("0005_backup"); only outside preference mode on
  // phone builds.
  static bool Backup(int rsId, int rcId);
  static bool Restore(int rsId, int rcId);
  static bool ExistBackup(int rsId, int rcId);

 private:
  static constexpr int STORE_CAPACITY = 0x100000;

  bool IsResourceStore() const;
  Array<uint8_t> Key() const;
  Array<uint8_t> FetchStored(const String& name);
  void Store(const String& name, const Array<uint8_t>& stored);
  void Remove(const String& name);
  Array<String> ListNames();
  static int GetDataWriteSize(int size) { return size + 9; }
  static String BackupName(const String& name);
  void OfferTestData();
  // Stores the entries of a test-data file as they are: they are stored forms already.
  static void UnpackTestData(const Array<uint8_t>& data);
  static bool BackupSupported();

 public:
  // Forgets that the test data were offered in this run, for tests.
  static void ResetTestDataOffer() { testDataDialog_ = false; }
  static constexpr char16_t TEST_DATA_FILE[] = u"save.bin";

 private:
  static inline RecordStoreListener* listener_ = nullptr;
  static inline Array<String> resourceFiles_;
  static inline Ref<Storage> rootStorage_;
  static inline bool usePreference_ = false;
  static inline bool testDataDialog_ = false;

  int rsId_;
  Ref<Storage> storage_;
  Array<uint8_t> encryptionKey_;
};

}  // namespace selka::tessel::io
