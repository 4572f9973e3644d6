#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/io/compressor.h"
#include "library/io/encrypter.h"
#include "library/io/record_format.h"
#include "library/io/record_store.h"
#include "library/io/storage.h"
#include "library/util/exceptions.h"
#include "tests/library/io/bytes.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/library/util/not_built.h"

namespace fs = std::filesystem;
using io_test::Bytes;
using io_test::Vec;
using selka::tessel::io::RecordStore;
using selka::tessel::io::Storage;
using selka::tessel::util::Compressor;
using selka::tessel::util::Encrypter;
using selka::tessel::util::IllegalFileException;

namespace {

class RecordStoreTest : public io_test::DataFolderTest {
 protected:
  std::vector<uint8_t> StoredFile(const std::string& name) {
    std::ifstream in(RecordFolder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void PutFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    fs::create_directories(RecordFolder());
    std::ofstream(RecordFolder() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    if (!fs::exists(RecordFolder())) return names;
    for (const auto& e : fs::directory_iterator(RecordFolder())) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // A bundle body entry { id, length, payload }.
  static void Entry(std::vector<uint8_t>& body, int32_t id, const std::string& payload) {
    selka::tessel::io::record_format::AppendEntry(
        body, id, std::vector<uint8_t>(payload.begin(), payload.end()));
  }
  static Array<uint8_t> Plain(const std::vector<uint8_t>& body, uint8_t flag = 0) {
    std::vector<uint8_t> bundle{flag};
    bundle.insert(bundle.end(), body.begin(), body.end());
    return Bytes(bundle);
  }
};

}  // namespace

TEST_F(RecordStoreTest, NamesCarryTheStoreAndThreeDigits) {
  EXPECT_EQ(RecordStore::GetFileName(0, 5), String(u"0005"));
  EXPECT_EQ(RecordStore::GetFileName(1, 12), String(u"1012"));
  EXPECT_EQ(RecordStore::GetFileName(0, 1000), String(u"01000"));
  EXPECT_EQ(RecordStore::GetRecordInfoSize(), 33);
}

TEST_F(RecordStoreTest, RecordFileIsChecksumThenPayloadScrambled) {
  RecordStore::WriteRecord(0, 5, Bytes("abc"));
  EXPECT_EQ(StoredFile("0005"),
            (std::vector<uint8_t>{0, 0, 0, 0, 0x35, 0x9A, 0x67, 0xD0, 'a', 'b', 'c'}));
  EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 5)), Vec(Bytes("abc")));
  EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetRecordSize(5), 11);

  // The registered key scrambles the whole stored form from its first byte.
  Encrypter::SetEncryptionKey(Bytes({0x11, 0x22}));
  RecordStore::WriteRecord(0, 6, Bytes("abc"));
  EXPECT_EQ(StoredFile("0006"),
            (std::vector<uint8_t>{0x11, 0x22, 0x11, 0x22, 0x35 ^ 0x11, 0x9A ^ 0x22, 0x67 ^ 0x11,
                                  0xD0 ^ 0x22, 'a' ^ 0x11, 'b' ^ 0x22, 'c' ^ 0x11}));
  EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 6)), Vec(Bytes("abc")));
  // A store with its own key uses it instead.
  Ref<RecordStore> own = RecordStore::OpenRecordStore(0, nullptr, Bytes({0x7F}));
  own->WriteRecord(7, Bytes("z"));
  EXPECT_EQ(StoredFile("0007")[8], 'z' ^ 0x7F);
  EXPECT_EQ(Vec(own->ReadRecord(7)), Vec(Bytes("z")));
}

TEST_F(RecordStoreTest, DamagedRecordsRaiseAndChangeNothing) {
  RecordStore::WriteRecord(0, 0, Bytes("abc"));
  std::vector<uint8_t> stored = StoredFile("0000");
  for (size_t at = 0; at < stored.size(); ++at) {
    std::vector<uint8_t> damaged = stored;
    damaged[at] ^= 0x01;
    PutFile("0000", damaged);
    EXPECT_THROW(RecordStore::ReadRecord(0, 0), IllegalFileException) << "byte " << at;
    EXPECT_EQ(StoredFile("0000"), damaged);
  }
  PutFile("0000", {1, 2, 3});
  EXPECT_THROW(RecordStore::ReadRecord(0, 0), IllegalArgumentException);
}

TEST_F(RecordStoreTest, AbsentAndAddedRecordsReadEmpty) {
  Ref<RecordStore> store = RecordStore::OpenRecordStore(0);
  EXPECT_EQ(store->GetNumRecords(), 0);
  EXPECT_EQ(store->ReadRecord(3).Length(), 0);
  EXPECT_FALSE(store->ExistRecord(3));
  EXPECT_EQ(store->GetRecordSize(3), -1);
  EXPECT_EQ(store->AddRecord(99), 0);
  EXPECT_EQ(store->ReadRecord(0).Length(), 0);
  EXPECT_EQ(store->GetRecordSize(0), 0);
  EXPECT_EQ(store->AddRecord(Bytes("x")), 1);
  EXPECT_EQ(Vec(store->ReadRecord(1)), Vec(Bytes("x")));
  // The caller's array is taken out of its holder.
  Array<Array<uint8_t>> holder = Array<Array<uint8_t>>::Of({Bytes("y")});
  store->WriteRecord(1, holder);
  EXPECT_TRUE(holder[0].IsNull());
  store->RemoveLastRecord();
  EXPECT_EQ(store->GetNumRecords(), 1);
}

TEST_F(RecordStoreTest, RecordsAreCountedByTheHighestId) {
  for (const char* name : {"0000", "0003", "0003_backup", "1005"}) PutFile(name, {});
  EXPECT_EQ(RecordStore::OpenRecordStore(0)->GetNumRecords(), 4);
  EXPECT_EQ(RecordStore::OpenRecordStore(1)->GetNumRecords(), 6);
  // Record 2 is missing; the next one is still 4.
  EXPECT_EQ(RecordStore::OpenRecordStore(0)->AddRecord(0), 4);
  RecordStore::OpenRecordStore(0)->RemoveAllRecord();
  EXPECT_TRUE(Files().empty()) << "every store and everything else goes";
}

TEST_F(RecordStoreTest, AllRecordsBundleIsPinned) {
  RecordStore::WriteRecord(0, 0, Bytes("a"));
  RecordStore::WriteRecord(0, 1, Bytes(""));
  EXPECT_EQ(Vec(RecordStore::ReadAllRecords(nullptr, false)),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 1, 'a', 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Vec(RecordStore::ReadAllRecords(Array<int32_t>::Of({0}), false)),
            (std::vector<uint8_t>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
  const Array<uint8_t> packed = RecordStore::ReadAllRecords(nullptr, true);
  EXPECT_EQ(packed[0], 1);
  Array<uint8_t> blob(packed.Length() - 1);
  std::copy_n(packed.Data() + 1, blob.Length(), blob.Data());
  EXPECT_EQ(Vec(Compressor::Expand(blob)),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 1, 'a', 0, 0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(RecordStoreTest, WriteAllRecordsFillsTheGapsAndRestoresPayloads) {
  for (int id = 0; id < 3; ++id) RecordStore::WriteRecord(0, id, Bytes("old"));
  std::vector<uint8_t> body;
  Entry(body, 7, "seven");
  Entry(body, 1, "one");
  RecordStore::WriteAllRecords(Plain(body));
  Ref<RecordStore> store = RecordStore::OpenRecordStore(0);
  EXPECT_EQ(store->GetNumRecords(), 8);
  for (int id = 3; id < 7; ++id) {
    EXPECT_TRUE(store->ExistRecord(id));
    EXPECT_EQ(store->GetRecordSize(id), 0);
  }
  EXPECT_EQ(Vec(store->ReadRecord(7)), Vec(Bytes("seven")));
  EXPECT_EQ(Vec(store->ReadRecord(1)), Vec(Bytes("one")));
  EXPECT_EQ(Vec(store->ReadRecord(0)), Vec(Bytes("old")));

  // Flag 1 is a Huffman blob; any other flag is plain.
  std::vector<uint8_t> again;
  Entry(again, 0, "zero");
  const std::vector<uint8_t> blob = Compressor::Compress(std::span<const uint8_t>(again));
  RecordStore::WriteAllRecords(Plain(blob, 1));
  EXPECT_EQ(Vec(store->ReadRecord(0)), Vec(Bytes("zero")));
  std::vector<uint8_t> two;
  Entry(two, 2, "two");
  RecordStore::WriteAllRecords(Plain(two, 2));
  EXPECT_EQ(Vec(store->ReadRecord(2)), Vec(Bytes("two")));
}

// A bundle comes from the service: a bad one is refused whole before any save is touched.
TEST_F(RecordStoreTest, BadBundlesWriteNothing) {
  RecordStore::WriteRecord(0, 0, Bytes("keep"));
  const std::vector<uint8_t> before = StoredFile("0000");
  struct Case {
    const char* what;
    std::vector<uint8_t> body;
  };
  std::vector<Case> cases;
  {
    std::vector<uint8_t> b;
    Entry(b, 0, "replaced");
    Entry(b, 1000, "far");
    cases.push_back({"an id of 1000", b});
  }
  {
    std::vector<uint8_t> b;
    Entry(b, 0, "replaced");
    Entry(b, -1, "junk");
    cases.push_back({"a negative id", b});
  }
  {
    std::vector<uint8_t> b;
    Entry(b, 0, "replaced");
    Entry(b, 1, "cut short");
    b.resize(b.size() - 3);
    cases.push_back({"a truncated entry", b});
  }
  {
    std::vector<uint8_t> b;
    Entry(b, 0, "replaced");
    b.insert(b.end(), {0, 0, 0});
    cases.push_back({"a cut id", b});
  }
  {
    std::vector<uint8_t> b;
    Entry(b, 0, "replaced");
    b.insert(b.end(), {0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF});
    cases.push_back({"a huge length", b});
  }
  for (const Case& c : cases) {
    EXPECT_THROW(RecordStore::WriteAllRecords(Plain(c.body)), IOException) << c.what;
    EXPECT_EQ(Files(), std::vector<std::string>{"0000"}) << c.what;
    EXPECT_EQ(StoredFile("0000"), before) << c.what;
  }
  EXPECT_THROW(RecordStore::WriteAllRecords(Array<uint8_t>(0)), IndexOutOfBoundsException);
  EXPECT_THROW(RecordStore::WriteAllRecords(Plain({1, 2, 3}, 1)), Exception) << "a damaged blob";
  EXPECT_EQ(StoredFile("0000"), before);
}

TEST_F(RecordStoreTest, BackupIsARawCopyBesideTheRecord) {
  RecordStore::WriteRecord(0, 5, Bytes("abc"));
  EXPECT_FALSE(RecordStore::ExistBackup(0, 5));
  EXPECT_TRUE(RecordStore::Backup(0, 5));
  EXPECT_EQ(StoredFile("0005_backup"), StoredFile("0005"));
  EXPECT_FALSE(RecordStore::Backup(0, 6)) << "nothing to copy";
  RecordStore::WriteRecord(0, 5, Bytes("newer"));
  EXPECT_TRUE(RecordStore::Restore(0, 5));
  EXPECT_EQ(Vec(RecordStore::ReadRecord(0, 5)), Vec(Bytes("abc")));
  EXPECT_FALSE(RecordStore::ExistBackup(0, 5));
  EXPECT_FALSE(RecordStore::Restore(0, 5));

  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  EXPECT_FALSE(RecordStore::Backup(0, 5));
  EXPECT_FALSE(RecordStore::ExistBackup(0, 5));
}

TEST_F(RecordStoreTest, PreferenceModeOnlyOnPhoneBuildsOutsideTheEditor) {
  Config::APPLI_TYPE = Config::APPLITYPE_STEAM;
  RecordStore::SetPreferenceMode(true);
  EXPECT_FALSE(RecordStore::UsePreference());
  Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
  Config::TESSEL_EDITOR = true;
  RecordStore::SetPreferenceMode(true);
  EXPECT_FALSE(RecordStore::UsePreference());
  Config::TESSEL_EDITOR = false;
  RecordStore::SetPreferenceMode(true);
  EXPECT_TRUE(RecordStore::UsePreference());
  RecordStore::SetPreferenceMode(false);
}

TEST_F(RecordStoreTest, ResourceStoreIsAReadOnlyViewOfTheTable) {
  RecordStore::RegistResource(3, u"pack/data");
  EXPECT_EQ(RecordStore::GetResourceFile(3), String(u"pack/data"));
  EXPECT_TRUE(RecordStore::GetResourceFile(0).IsNull());
  EXPECT_TRUE(RecordStore::GetResourceFile(9).IsNull());
  EXPECT_EQ(RecordStore::CreateResource(u"more.dat"), 4);
  EXPECT_EQ(RecordStore::GetFileName(1, 3), String(u"pack/data.dat"));
  EXPECT_EQ(RecordStore::GetFileName(1, 4), String(u"more.dat"));
  Ref<RecordStore> store = RecordStore::OpenRecordStore(1);
  EXPECT_EQ(store->GetNumRecords(), 0);
  EXPECT_EQ(store->AddRecord(0), -1);
  EXPECT_TRUE(store->ExistRecord(42));
  EXPECT_EQ(store->GetRecordSize(3), 0);
  store->WriteRecord(3, Bytes("x"));
  store->RemoveAllRecord();
  EXPECT_TRUE(Files().empty());
}

// On the phone the records are entries of the plug-in's byte store, in the same stored form.
TEST_F(RecordStoreTest, PreferenceModeKeepsRecordsInThePluginsStore) {
  RecordStore::SetPreferenceMode(true);
  ScopeGuard off([] { RecordStore::SetPreferenceMode(false); });
  SKIP_IF_NOT_BUILT(RecordStore::WriteRecord(0, 5, Bytes("abc")));
  EXPECT_EQ(folder_->PluginPreferences().Get("0005"),
            (std::vector<uint8_t>{0, 0, 0, 0, 0x35, 0x9A, 0x67, 0xD0, 'a', 'b', 'c'}));
  EXPECT_TRUE(Files().empty()) << "no record file is written";
  Ref<RecordStore> store = RecordStore::OpenRecordStore(0);
  EXPECT_EQ(Vec(store->ReadRecord(5)), Vec(Bytes("abc")));
  EXPECT_EQ(store->GetNumRecords(), 6);
  EXPECT_EQ(store->GetRecordSize(5), 11);
  EXPECT_TRUE(store->ExistRecord(5));
  EXPECT_FALSE(RecordStore::Backup(0, 5)) << "no backups in preference mode";

  // Records left as files move into the store; a key that exists already keeps its value.
  PutFile("0007", {1, 2});
  PutFile("0005", {9});
  RecordStore::FileToPreferences();
  EXPECT_EQ(folder_->PluginPreferences().Get("0007"), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(folder_->PluginPreferences().Get("0005")->size(), 11u);
  EXPECT_TRUE(Files().empty());

  // And back, when preference mode is off.
  RecordStore::SetPreferenceMode(false);
  RecordStore::PreferencesToFile();
  EXPECT_EQ(StoredFile("0007"), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(StoredFile("0005").size(), 11u);
  EXPECT_TRUE(folder_->PluginPreferences().Keys().empty());
}
