/*
 * Checks the storage layers against real files, from the bottom up: whole-file reads and writes,
 * the store that keeps one file per key, the typed preferences kept in such a store, and the data
 * folder that holds them and admits one owner at a time. Besides reading values back, the tests
 * look at the disk itself for modes, names and inode numbers, and plant stray or damaged files by
 * hand. Where a value must outlast its object, an inner block closes the first one before a second
 * is opened on the same path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/store/data_folder.h"
#include "host/store/file.h"
#include "host/store/key_value_store.h"
#include "host/store/preferences.h"
#include "host/store/store_error.h"

namespace fs = std::filesystem;

namespace {

// A unique folder that is deleted with everything in it when the object goes. Tests declare it
// first, so it is destroyed last, after the stores that work inside it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "mt-store-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& operator*() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The mask drops the file type bits, leaving permissions that compare directly with values such as
// 0600.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return info.st_mode & 0777;
}

// Hidden names are listed too, so a forgotten temporary would show up. The order is whatever the
// system gives, so exact comparisons are made only on folders with a single entry.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

}  // namespace

TEST(WriteFileAtomic, ReplacesContentsOwnerOnlyWhateverTheUmask) {
  TempFolder dir;
  // With a umask of 0 the system removes no permission bits, so the 0600 below must come from the
  // write itself. The umask belongs to the whole process and is put back straight after.
  const mode_t old = ::umask(0);
  host::WriteFileAtomic(dir / "a", Bytes("first"));
  host::WriteFileAtomic(dir / "a", Bytes("second"));
  ::umask(old);
  EXPECT_EQ(host::ReadWholeFile(dir / "a"), Bytes("second"));
  EXPECT_EQ(ModeOf(dir / "a"), 0600u);
  // Nothing but the target remains: neither write left its temporary behind.
  EXPECT_EQ(FilesIn(*dir), std::vector<std::string>{"a"});

  host::WriteFileAtomic(dir / "empty", {});
  // An empty file reads as zero bytes, which is distinct from the nothing that a missing file
  // gives.
  EXPECT_EQ(host::ReadWholeFile(dir / "empty"), std::vector<uint8_t>{});
}

TEST(WriteFileAtomic, FailureRaisesAndLeavesTheOldFileAndNoTemporary) {
  TempFolder dir;
  // A missing parent folder is an error; it is not created.
  EXPECT_THROW(host::WriteFileAtomic(dir / "missing" / "a", Bytes("x")), host::StoreError);

  // A folder that is not empty cannot be replaced by a file, so the write fails at its target.
  // What was inside must survive, and no temporary may stay beside it.
  fs::create_directory(dir / "taken");
  std::ofstream(dir / "taken" / "inside") << "keep";
  EXPECT_THROW(host::WriteFileAtomic(dir / "taken", Bytes("x")), host::StoreError);
  EXPECT_EQ(host::ReadWholeFile(dir / "taken" / "inside"), Bytes("keep"));
  EXPECT_EQ(FilesIn(*dir), std::vector<std::string>{"taken"});
}

TEST(ReadWholeFile, MissingIsNothingButAFolderIsAnError) {
  TempFolder dir;
  EXPECT_EQ(host::ReadWholeFile(dir / "none"), std::nullopt);
  EXPECT_THROW(host::ReadWholeFile(*dir), host::StoreError);
  try {
    // The message must name the path, so that whoever reads it can tell which file failed.
    host::ReadWholeFile(*dir);
  } catch (const host::StoreError& e) {
    EXPECT_NE(std::string(e.what()).find((*dir).string()), std::string::npos) << e.what();
  }
}

TEST(KeyValueStore, EmptyValueIsKeptAndMissingKeyIsNothing) {
  TempFolder dir;
  host::KeyValueStore store(dir / "kv");
  store.Put("0005", {});
  EXPECT_EQ(store.Get("0005"), std::vector<uint8_t>{});
  EXPECT_TRUE(store.Exists("0005"));
  EXPECT_EQ(store.Get("0006"), std::nullopt);
  EXPECT_FALSE(store.Exists("0006"));
  store.Remove("0005");
  // Removing a key that is already gone does nothing and raises no error.
  store.Remove("0005");
  EXPECT_EQ(store.Get("0005"), std::nullopt);
  EXPECT_EQ(ModeOf(dir / "kv"), 0700u);
}

// A new empty key is made in place, owner-only; every other write replaces the file whole, an
// unchanged value too.
TEST(KeyValueStore, ANewEmptyKeyIsMadeInPlaceAndEveryOtherWriteReplacesTheFile) {
  TempFolder dir;
  host::KeyValueStore store(dir / "kv");
  const fs::path file = dir / "kv" / "0000";
  // The inode number tells a replaced file from one written in place: a new file moved over the
  // old name brings its own number, while rewriting the contents would keep the old one.
  auto inode = [&] {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_ino;
  };
  // The steps are a new empty key, empty over empty, a value over empty, the same value again, and
  // back to empty.
  const std::string values[] = {"", "", "save", "save", ""};
  // No file has inode 0, so the first comparison passes and the real ones start with the second
  // value.
  ino_t before = 0;
  for (const std::string& value : values) {
    store.Put("0000", Bytes(value));
    EXPECT_EQ(store.Get("0000"), Bytes(value));
    EXPECT_NE(inode(), before) << "\"" << value << "\"";
    EXPECT_EQ(ModeOf(file), 0600u);
    before = inode();
  }
  EXPECT_EQ(FilesIn(dir / "kv"), std::vector<std::string>{"0000"});
}

// The keys include path separators, dot names, an escape-like text, letters outside ASCII and the
// empty key. Reading starts only after all are written, so two keys that shared a file would be
// found out.
TEST(KeyValueStore, AnyKeyStaysInsideItsFolderAndComesBack) {
  TempFolder dir;
  host::KeyValueStore store(dir / "kv");
  const std::vector<std::string> keys = {"",     ".",    "..", "../escape", "sub/0000", "@GCM_ID",
                                         "a%41", "名前", "=",  ".tmp-x",    "A-z_9"};
  for (const std::string& key : keys) store.Put(key, Bytes("value of " + key));
  for (const std::string& key : keys) EXPECT_EQ(store.Get(key), Bytes("value of " + key)) << key;

  std::vector<std::string> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(store.Keys(), sorted);
  // Taken as a path, "../escape" would have landed here, beside the store's folder.
  EXPECT_FALSE(fs::exists(*dir / "escape"));
  // A leading dot marks temporaries, which are cleared away as leftovers, so a key such as
  // ".tmp-x" must be stored under another spelling.
  for (const auto& name : FilesIn(dir / "kv")) EXPECT_NE(name[0], '.') << name;
}

TEST(KeyValueStore, StrangersAndLeftoverTemporariesAreNotKeys) {
  TempFolder dir;
  {
    host::KeyValueStore store(dir / "kv");
    store.Put("0000", Bytes("save"));
  }
  // An interrupted write, and files no key spells: a plain byte written as %XX,
  // a bad escape.
  std::ofstream(dir / "kv" / ".tmp-123-0-0001") << "half";
  // A capital A is written plainly, so no key produces %41; %4 stops short, %ZZ is not
  // hexadecimal, and x.y holds a bare dot.
  for (const char* name : {"%41", "%4", "%ZZ", "x.y"}) std::ofstream(dir / "kv" / name) << "?";

  host::KeyValueStore store(dir / "kv");
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"0000"});
  // The interrupted write has been deleted, not just left out of the list.
  EXPECT_FALSE(fs::exists(dir / "kv" / ".tmp-123-0-0001"));
  EXPECT_EQ(store.Get("0000"), Bytes("save"));
}

TEST(KeyValueStore, AKeyTooLongForAFileNameIsRefused) {
  TempFolder dir;
  host::KeyValueStore store(dir / "kv");
  // Each slash takes three characters as %2F, so 100 of them make a name of 300, beyond the usual
  // limit of 255. The plain key below is exactly 255 long and still fits.
  EXPECT_THROW(store.Put(std::string(100, '/'), Bytes("x")), host::StoreError);
  EXPECT_NO_THROW(store.Put(std::string(255, 'k'), Bytes("x")));
}

TEST(Preferences, TypedValuesSurviveAReopen) {
  TempFolder dir;
  {
    host::Preferences prefs(dir / "p");
    prefs.SetString("@GCM_ID", "token\nwith line");
    prefs.SetInt("REQUEST_CAMERA", -7);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetString("empty", "");
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
  }
  host::Preferences prefs(dir / "p");
  EXPECT_EQ(prefs.GetString("@GCM_ID"), "token\nwith line");
  EXPECT_EQ(prefs.GetInt("REQUEST_CAMERA"), -7);
  // Compared exactly: the stored form must bring back the very same float.
  EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
  EXPECT_TRUE(prefs.HasKey("empty"));
  // A stored empty text is a value, so it wins over the default.
  EXPECT_EQ(prefs.GetString("empty", "default"), "");
  EXPECT_FALSE(prefs.HasKey("gone"));
  // Another type than the stored one reads as the default.
  EXPECT_EQ(prefs.GetInt("@GCM_ID", 3), 3);
  EXPECT_EQ(prefs.GetString("REQUEST_CAMERA", "d"), "d");
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("volume"));
  // A plain store opened on the same folder shows that the files are gone as well, not just the
  // values in memory.
  EXPECT_TRUE(host::KeyValueStore(dir / "p").Keys().empty());
}

TEST(Preferences, ADamagedFileIsDropped) {
  TempFolder dir;
  { host::Preferences(dir / "p").SetInt("n", 1); }
  // The trailing x means that what follows the i is not a whole number, so the entry counts as
  // absent and is not read as 12.
  std::ofstream(dir / "p" / "n") << "i12x";
  host::Preferences prefs(dir / "p");
  EXPECT_FALSE(prefs.HasKey("n"));
}

TEST(DataFolder, ASecondCopyIsRefusedWithAClearMessage) {
  TempFolder dir;
  const fs::path root = dir / "marrowtide";
  // Held by pointer so that the folder can be let go in the middle of the test.
  auto first = std::make_unique<host::DataFolder>(root);
  try {
    host::DataFolder second(root);
    FAIL() << "the second copy opened the folder";
  } catch (const host::FolderInUseError& e) {
    EXPECT_NE(std::string(e.what()).find("already running"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(root.string()), std::string::npos) << e.what();
  }

  // Another process is refused the same way.
  const pid_t child = ::fork();
  if (child == 0) {
    // The child leaves through _exit on every path, so it runs no destructors and does not delete
    // the parent's temporary folder. Its exit code carries the outcome: 0 for opened, 3 for
    // refused as in use, 4 for any other error.
    try {
      host::DataFolder other(root);
      ::_exit(0);
    } catch (const host::FolderInUseError&) {
      ::_exit(3);
    } catch (...) {
      ::_exit(4);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 3);

  // Once the owner is gone the folder opens again; the refusal lasts only as long as the first
  // object.
  first.reset();
  EXPECT_NO_THROW(host::DataFolder again(root));
}

TEST(DataFolder, HoldsItsStoresOwnerOnly) {
  TempFolder dir;
  // The folder "deep" does not exist yet, so the missing parents must be created too.
  const fs::path root = dir / "deep" / "marrowtide";
  {
    host::DataFolder folder(root);
    folder.PluginPreferences().Put("0000", Bytes("save"));
    folder.EnginePreferences().SetString("k", "v");
    EXPECT_TRUE(fs::is_directory(folder.Files()));
  }
  host::DataFolder folder(root);
  EXPECT_EQ(folder.PluginPreferences().Get("0000"), Bytes("save"));
  EXPECT_EQ(folder.EnginePreferences().GetString("k"), "v");
  EXPECT_EQ(ModeOf(root), 0700u);
  EXPECT_EQ(ModeOf(root / "plugin"), 0700u);
}

TEST(DataFolder, AFileInThePlaceOfTheFolderIsAnError) {
  TempFolder dir;
  std::ofstream(dir / "marrowtide") << "not a folder";
  EXPECT_THROW(host::DataFolder(dir / "marrowtide"), host::StoreError);
}

TEST(DataFolder, DefaultPathFollowsTheEnvironment) {
  const char* savedData = std::getenv("XDG_DATA_HOME");
  // The text is copied at once, since a later setenv may invalidate the pointer that getenv
  // returned.
  const std::string saved = savedData ? savedData : "";
  ::setenv("XDG_DATA_HOME", "/srv/data", 1);
  EXPECT_EQ(host::DataFolder::DefaultPath(), fs::path("/srv/data/marrowtide"));
  ::setenv("XDG_DATA_HOME", "relative", 1);
  ::setenv("HOME", "/home/player", 1);
  // A relative XDG_DATA_HOME is ignored, and the path falls back to .local/share under HOME.
  EXPECT_EQ(host::DataFolder::DefaultPath(), fs::path("/home/player/.local/share/marrowtide"));
  // The pointer now tells only whether the variable was set; one that was unset is removed again,
  // not left as an empty text.
  if (savedData) {
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}
