/*
 * Drives Storage through its kinds of media and checks both what it reports and which files end up
 * on disk. A test either opens a storage and works through it, or calls the static forms that name
 * the medium in the call. Two tests fork a child that writes a record while the parent judges the
 * file left behind. Config::USE_HEAP_STORAGE, ActionReplay::Mode and the heap's contents are
 * shared by the whole process, so a test that changes one of them puts it back or clears it. The
 * last test goes below Storage, straight to host::WriteFileAtomic.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "host/store/file.h"
#include "host/store/store_error.h"
#include "library/core/exception.h"
#include "library/input/action_replay.h"
#include "library/io/storage.h"
#include "tests/library/io/bytes.h"
#include "tests/library/io/data_folder_fixture.h"

namespace fs = std::filesystem;
using io_test::Bytes;
using io_test::Vec;
using selka::tessel::io::Storage;
using selka::tessel::ui::ActionReplay;

namespace {

class StorageTest : public io_test::DataFolderTest {};

// Goes past Storage to the disk, so a check does not rest on Storage's own Read. A file that
// cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorting makes a comparison test which names are listed, not in what order. The heap test checks
// the order separately.
std::vector<std::string> Sorted(const Array<String>& names) {
  std::vector<std::string> out;
  for (const String& name : names) out.push_back(name.ToUtf8());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST_F(StorageTest, MediaOpenAsTheirKindOrNotAtAll) {
  // An unknown kind gives null, whereas the switched-off heap below raises.
  EXPECT_EQ(Storage::Open(0, false), nullptr);
  EXPECT_EQ(Storage::Open(5, false), nullptr);
  EXPECT_EQ(Storage::GetFolder(4).ToUtf8(), (folder_->Files() / "rs").string());
  EXPECT_EQ(Storage::GetFolder(1).ToUtf8(), (folder_->Files() / "files").string());
  EXPECT_TRUE(Storage::GetFolder(2).IsNull());
  // An opened storage ends its folder with "/", which the static GetFolder does not. With a
  // sub-folder there is no slash at the end, and the one inside "sub/app" is dropped, so the
  // result is a single level, "subapp".
  EXPECT_EQ(Storage::Open(4, true)->GetFolder().ToUtf8(), (folder_->Files() / "rs").string() + "/");
  // Each hosted application has a sub-folder of the record folder.
  EXPECT_EQ(Storage::Open(4, true, u"sub/app")->GetFolder().ToUtf8(),
            (folder_->Files() / "rs").string() + "/subapp");

  Config::USE_HEAP_STORAGE = false;
  try {
    Storage::Open(Storage::MEDIA_HEAP, false);
    ADD_FAILURE() << "the heap opened while switched off";
  } catch (const IOException& e) {
    EXPECT_EQ(e.Message(), String(u"media not found"));
  }
  // Other tests in this process open the heap, so the switch must go back on.
  Config::USE_HEAP_STORAGE = true;
}

TEST_F(StorageTest, RecordFolderReadsWritesListsAndDeletesWholeFiles) {
  Ref<Storage> storage = Storage::Open(Storage::MEDIA_RECORDSTORE, true);
  EXPECT_EQ(storage->GetFiles().Length(), 0) << "a folder not yet made lists nothing";
  EXPECT_TRUE(storage->Read(u"0000").IsNull());
  // -1 means that there is no such file, which keeps it apart from the 0 of the empty file written
  // below.
  EXPECT_EQ(storage->GetSize(u"0000"), -1);

  storage->Write(u"0000", Bytes("first"));
  // The second text is shorter on purpose: if "first" were only overwritten in place, the file
  // would read "newst" and have size 5, not 3.
  storage->Write(u"0000", Bytes("new"));
  storage->Write(u"sub/name", Bytes("x"));
  storage->Write(u"empty", nullptr);
  EXPECT_EQ(Vec(storage->Read(u"0000")), Vec(Bytes("new")));
  EXPECT_EQ(FileBytes(RecordFolder() / "0000"), Vec(Bytes("new")));
  EXPECT_EQ(storage->GetSize(u"0000"), 3);
  EXPECT_EQ(storage->GetSize(u"empty"), 0);
  // A name that ends in "/" asks about a folder. This one exists because writing "sub/name" made
  // it.
  EXPECT_TRUE(storage->Exists(u"sub/"));
  EXPECT_FALSE(storage->Exists(u"nothing/"));
  EXPECT_FALSE(storage->Exists(u"nothing/file"));
  EXPECT_EQ(Sorted(storage->GetFiles()), (std::vector<std::string>{"0000", "empty", "sub/name"}));

  // Picture and music names take the phone's formats.
  storage->Write(u"pic.gif", Bytes("p"));
  EXPECT_TRUE(fs::exists(RecordFolder() / "pic.png"));
  EXPECT_TRUE(storage->Exists(u"pic.png"));

  // Deleting a folder name takes its contents along, here "sub/name".
  storage->Delete(u"sub/");
  EXPECT_FALSE(fs::exists(RecordFolder() / "sub"));
  storage->Delete(u"0000");
  // The second delete finds nothing and must pass without an exception.
  storage->Delete(u"0000");
  EXPECT_FALSE(storage->Exists(u"0000"));
}

TEST_F(StorageTest, NamesStayInsideTheFolder) {
  Ref<Storage> storage = Storage::Open(Storage::MEDIA_DATAFOLDER, false);
  // Each name ends above the folder once its steps are followed: "a/../../escape" goes down one
  // level and up two. Reading and deleting must raise as well, not just report a missing file.
  for (const char* text : {"../escape", "a/../../escape", "..", "news/../../../x"}) {
    const String name = String::FromUtf8(text);
    EXPECT_THROW(storage->Write(name, Bytes("x")), IOException) << text;
    EXPECT_THROW(storage->Read(name), IOException) << text;
    EXPECT_THROW(storage->Delete(name), IOException) << text;
  }
  // This is where "../escape" would have landed, since the medium's folder is "files" beneath
  // Files().
  EXPECT_FALSE(fs::exists(folder_->Files() / "escape"));

  // A leading "/" or a drive-like ":" does not make a name a path of its own.
  storage->Write(u"/lead", Bytes("l"));
  storage->Write(u"c:drive", Bytes("d"));
  EXPECT_TRUE(fs::exists(folder_->Files() / "files" / "lead"));
  EXPECT_TRUE(fs::exists(folder_->Files() / "files" / "c:drive"));

  // Only a name with ":" that starts at the root is absolute.
  const fs::path outside = root_ / "out:side";
  // The path has both marks at once, the leading "/" and the ":". Either one alone, as in the two
  // names above, stays inside the folder.
  storage->Write(String::FromUtf8(outside.string()), Bytes("o"));
  EXPECT_EQ(FileBytes(outside), Vec(Bytes("o")));
}

TEST_F(StorageTest, NothingIsWrittenWhileInputIsRecordedOrReplayed) {
  Ref<Storage> storage = Storage::Open(Storage::MEDIA_RECORDSTORE, true);
  storage->Write(u"0001", Bytes("old"));
  ActionReplay::Mode = ActionReplay::Modes::Play;
  // The write is dropped silently: the caller sees no exception, and the old bytes remain.
  EXPECT_NO_THROW(storage->Write(u"0001", Bytes("new")));
  ActionReplay::Mode = ActionReplay::Modes::None;
  EXPECT_EQ(Vec(storage->Read(u"0001")), Vec(Bytes("old")));
}

TEST_F(StorageTest, HeapKeepsNamesInFirstWrittenOrder) {
  Ref<Storage> heap = Storage::Open(Storage::MEDIA_HEAP, false);
  // The heap's contents outlive a storage object, so names left by other tests would show up in
  // the list below.
  for (const String& name : heap->GetFiles()) heap->Delete(name);
  heap->Write(u"b", Bytes("1"));
  heap->Write(u"a", nullptr);
  // Writing "b" again replaces its bytes but keeps its place ahead of "a".
  heap->Write(u"b", Bytes("22"));
  EXPECT_EQ(heap->GetSize(u"b"), 2);
  EXPECT_EQ(heap->GetSize(u"a"), 0);
  EXPECT_EQ(heap->GetSize(u"c"), -1);
  EXPECT_TRUE(heap->Read(u"c").IsNull());
  EXPECT_EQ(Sorted(heap->GetFiles()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(heap->GetFiles()[0], String(u"b"));
  // Every heap storage shares the contents.
  EXPECT_EQ(Vec(Storage::Read(Storage::MEDIA_HEAP, false, u"b")), Vec(Bytes("22")));
  Storage::Delete(Storage::MEDIA_HEAP, u"b");
  EXPECT_FALSE(heap->Exists(u"b"));
  heap->Delete(u"a");
}

// A writer killed at any moment leaves either the old file or the new one, whole.
TEST_F(StorageTest, AWriterKilledAtRandomLeavesOldOrNew) {
  // The contents differ in both letter and length, so a cut or mixed file equals neither of them.
  const std::vector<uint8_t> a(200'000, 'a');
  const std::vector<uint8_t> b(300'000, 'b');
  // With a record already in place, a child killed before its first write still leaves a whole
  // file.
  Storage::Write(Storage::MEDIA_RECORDSTORE, true, u"0005", Bytes(a));
  std::mt19937 random(7);
  for (int round = 0; round < 25; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no end of its own; the child runs until the parent kills it.
      for (int i = 0;; ++i) {
        Storage::Write(Storage::MEDIA_RECORDSTORE, true, u"0005", Bytes(i % 2 ? a : b));
      }
    }
    // Delays from 0 to 19,999 microseconds spread the kills over different stages of a write. The
    // fixed seed repeats the delays, but not the exact moment within the write.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    ::kill(child, SIGKILL);
    // Waiting for the child ensures that it is gone before the file is read, and leaves no zombie
    // process.
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::vector<uint8_t> found = FileBytes(RecordFolder() / "0005");
    ASSERT_TRUE(found == a || found == b) << "round " << round << ": " << found.size() << " bytes";
  }
}

// A write that the file system refuses (here the process's file-size limit, as a full disk
// would) raises and keeps the old file.
TEST_F(StorageTest, AFailedWriteRaisesAndKeepsTheOldFile) {
  Storage::Write(Storage::MEDIA_RECORDSTORE, true, u"0002", Bytes("old record"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The signal setting and the limit apply to the child alone. By default SIGXFSZ would end it at
  // the limit; once ignored, the system call fails instead and Storage can report the error. The
  // limit of 4,096 bytes is far below the 100,000 to be written.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Every way out is _exit, so the child never returns into the test runner or flushes output
    // buffers copied from the parent. The exit code carries the outcome back.
    try {
      Storage::Write(Storage::MEDIA_RECORDSTORE, true, u"0002",
                     Bytes(std::vector<uint8_t>(100'000, 'n')));
    } catch (const IOException&) {
      ::_exit(0);
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write passed for a success, 2: a foreign error";
  EXPECT_EQ(FileBytes(RecordFolder() / "0002"), Vec(Bytes("old record")));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(RecordFolder())) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{"0002"}) << "no temporary is left behind";
}

// The library tells a refused permission from other failures by the system's error number.
TEST(StoreError, KeepsTheSystemsErrorNumber) {
  try {
    // The parent folder is missing, so the system answers ENOENT; a refused permission would give
    // another number, such as EACCES.
    host::WriteFileAtomic(fs::temp_directory_path() / "mt-no-such-folder" / "f", {});
    ADD_FAILURE() << "a file was written into a missing folder";
  } catch (const host::StoreError& e) {
    EXPECT_EQ(e.Code(), ENOENT);
  }
}
