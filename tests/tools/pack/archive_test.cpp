/*
 * Checks that what the packing tools write is what the game's own readers take back. Archives go
 * through jar_format and JarInflater, list files are compared as text, and scrambled bytes go
 * through Encrypter::Decode. The last fixture runs the whole path: it packs bytes for a name,
 * stores them in an asset folder of its own and reads them through AssetReader. That path rests on
 * process-wide state (asset root, language, encryption key), which must be set before a read and
 * put back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/state/record_key.h"
#include "host/assets/assets.h"
#include "library/core/array.h"
#include "library/core/settings.h"
#include "library/core/string.h"
#include "library/io/asset_reader.h"
#include "library/io/encrypter.h"
#include "library/io/jar_format.h"
#include "library/io/jar_inflater.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "tests/library/io/bytes.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/library/util/not_built.h"
#include "tools/pack/archive_writer.h"
#include "tools/pack/list_file.h"
#include "tools/pack/scramble.h"

namespace fs = std::filesystem;
using marrowtide::pack::ArchiveWriter;
using marrowtide::pack::IsScrambled;
using marrowtide::pack::ListFile;
using marrowtide::pack::Scramble;
using selka::tessel::util::Encrypter;
using selka::tessel::util::JarInflater;

namespace {

// The characters alone, without a closing zero, so the sizes in the tests count just the text.
std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

TEST(ArchiveWriterTest, WritesTheReadersLayoutByteForByte) {
  ArchiveWriter writer;
  writer.Add("A.png", {0xAA});
  writer.Add("img.inf", Text("0\ta"));
  // Numbers are four bytes, highest first. The entries take 4 + 1 and 4 + 3 bytes, which makes the
  // data size 12 and the second offset 5. An offset thus points at an entry's length prefix, while
  // the size table leaves the prefix out.
  const std::vector<uint8_t> expected = {
      0x4D, 0x54, 0x51, 0x31,                                      // header word
      0,    0,    0,    12,                                        // data size, prefixes included
      0,    0,    0,    2,                                         // entries
      0,    0,    0,    5,    'a',  '.', 'p', 'n', 'g',            // names in lower case
      0,    0,    0,    7,    'i',  'm', 'g', '.', 'i', 'n', 'f',  //
      0,    0,    0,    0,    0,    0,   0,   5,                   // offsets
      0,    0,    0,    1,    0,    0,   0,   3,                   // sizes: the content alone
      0,    0,                                                     // flags: none compressed
      0,    0,    0,    1,    0xAA, 0,   0,   0,   3,   '0', '\t',
      'a'};  // each entry behind its length
  EXPECT_EQ(writer.Write(), expected);

  // Content is given an offset but no size, so it has to take the length from the prefix at that
  // place: offset 5 must give three bytes.
  const auto archive = selka::tessel::util::jar_format::Read(std::span(expected));
  ASSERT_EQ(archive.entries.size(), 2u);
  EXPECT_EQ(archive.entries[1].name, "img.inf");
  const auto content =
      selka::tessel::util::jar_format::Content(archive.data, archive.entries[1].offset);
  EXPECT_EQ(std::vector<uint8_t>(content.begin(), content.end()), Text("0\ta"));
}

TEST(ArchiveWriterTest, RefusesTwoEntriesOfOneNameWhateverTheCase) {
  ArchiveWriter writer;
  writer.Add("Ship.png", {1});
  // Names are stored in lower case, so both would end up as ship.png and a lookup could not tell
  // them apart.
  EXPECT_THROW(writer.Add("ship.PNG", {2}), std::invalid_argument);
  EXPECT_TRUE(writer.Has("SHIP.png"));
}

TEST(ArchiveWriterTest, AnEmptyArchiveIsReadAsOne) {
  const std::vector<uint8_t> bytes = ArchiveWriter().Write();
  // Three words of four bytes remain: the header word, a data size and an entry count. The tables
  // take no room without entries.
  EXPECT_EQ(bytes.size(), 12u);
  EXPECT_TRUE(selka::tessel::util::jar_format::Read(std::span(bytes)).entries.empty());
}

class ArchiveLookupTest : public io_test::DataFolderTest {};

TEST_F(ArchiveLookupTest, TheGamesReaderFindsEveryEntryWithItsSize) {
  ArchiveWriter writer;
  writer.Add("Window.PNG", Text("pixels"));
  // An entry without content must still be found, with size 0, unlike a name that was never added.
  writer.Add("seb.inf", Text(""));
  auto jar = New<JarInflater>(io_test::Bytes(writer.Write()));
  // Language packs are not part of the format; they are tested with the reader.
  jar->UseLanguagePack = false;
  // The names come back in the order of adding, in the lower case that the writer gave them.
  const Array<String> names = jar->GetFiles();
  ASSERT_EQ(names.Length(), 2);
  EXPECT_EQ(names[0], String(u"window.png"));
  EXPECT_EQ(names[1], String(u"seb.inf"));
  // Lookups go through the language folders, which a later part of the game builds.
  SKIP_IF_NOT_BUILT({
    EXPECT_EQ(io_test::Vec(jar->GetData(u"window.png")), Text("pixels"));
    EXPECT_EQ(jar->GetSize(u"WINDOW.png"), 6);
    EXPECT_TRUE(jar->Exist(u"seb.inf"));
    EXPECT_EQ(jar->GetSize(u"seb.inf"), 0);
    EXPECT_FALSE(jar->Exist(u"img.inf"));
  });
}

TEST(ListFileTest, NumbersEveryLineKeepsHolesAndEndsWithoutALineFeed) {
  ListFile list;
  list.Set(3, "balloon.png,bin");
  list.Set(0, "window.png,bin");
  // Lines are sorted by number, not by the order of the Set calls, and the unused numbers 1 and 2
  // get no line at all.
  EXPECT_EQ(list.Write(), "0\twindow.png,bin\n3\tballoon.png,bin");
  EXPECT_EQ(ListFile().Write(), "");
}

TEST(ListFileTest, RefusesEntriesThatTheReaderWouldMisread) {
  for (const auto& [number, entry] : std::vector<std::pair<int, std::string>>{
           {-1, "a.png"}, {1, "a\tb.png"}, {1, "a.png\r"}, {1, "a\nb"}, {1, ""}}) {
    // A fresh list for each case: number 1 comes up several times, and in a shared list a throw
    // could come from the repeated number instead of the bad entry.
    ListFile list;
    EXPECT_THROW(list.Set(number, entry), std::invalid_argument) << number << " " << entry;
  }
  ListFile list;
  list.Set(2, "a.png");
  EXPECT_THROW(list.Set(2, "b.png"), std::invalid_argument);
}

TEST(ScrambleTest, OnlyTopLevelDataFilesAreScrambled) {
  // A name counts when it has no folder and its last ending is .dat or .bytes, so load.dat.png
  // does not.
  for (const auto& [name, scrambled] :
       std::vector<std::pair<std::string, bool>>{{"load.dat", true},
                                                 {"xls.bytes", true},
                                                 {"zudovave", false},
                                                 {"sound/snd.txt", false},
                                                 {"English.lproj/xls.dat", false},
                                                 {"load.dat.png", false}})
    EXPECT_EQ(IsScrambled(name), scrambled) << name;
}

TEST(ScrambleTest, TheAskedNameLeavesOutDensityAndLanguageFolders) {
  // IsScrambled says no to this stored path but yes to the asked name, so a caller must strip the
  // folders first to judge a file by the name the game uses. Other folders, such as sound, stay.
  EXPECT_EQ(marrowtide::pack::AskedName("English.lproj/xls.dat"), "xls.dat");
  EXPECT_EQ(marrowtide::pack::AskedName("drawable-hdpi/Japanese.lproj/load.dat"), "load.dat");
  EXPECT_EQ(marrowtide::pack::AskedName("sound/English.lproj/snd.txt"), "sound/snd.txt");
  EXPECT_EQ(marrowtide::pack::AskedName("sound/snd.txt"), "sound/snd.txt");
}

TEST(ScrambleTest, TheGamesDescramblerUndoesIt) {
  std::vector<uint8_t> key;
  // 37 is odd, so the 44 key bytes all differ, and none of them is 0, which would leave a byte
  // unchanged.
  for (int i = 0; i < 44; ++i) key.push_back(static_cast<uint8_t>(i * 37 + 11));
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 100; ++i) bytes.push_back(static_cast<uint8_t>(i));
  const std::vector<uint8_t> plain = bytes;
  Scramble(bytes, key);
  EXPECT_NE(bytes, plain);
  // The data is longer than the key, which starts over after 44 bytes: byte 44 becomes 44 ^ 11 =
  // 39.
  EXPECT_EQ(bytes[44], plain[44] ^ key[0]);
  Array<uint8_t> read = io_test::Bytes(bytes);
  // Decode works in place, on an array apart from the scrambled vector.
  Encrypter::Decode(read, io_test::Bytes(key));
  EXPECT_EQ(io_test::Vec(read), plain);

  std::vector<uint8_t> none;
  // Without a key there is nothing to combine a byte with, so an empty key passes only when there
  // are no bytes.
  EXPECT_NO_THROW(Scramble(none, {}));
  EXPECT_THROW(Scramble(bytes, {}), std::invalid_argument);
}

// What the build stores under a top-level ".dat" name, the game's asset reader gives back as it
// was, with the key that both take from the same setting.
class PackagedFileTest : public io_test::DataFolderTest {
 protected:
  // The base goes first here and last in TearDown, so its folder is there for as long as the asset
  // root points into it.
  void SetUp() override {
    io_test::DataFolderTest::SetUp();
    host::assets::SetRoot(root_ / "assets");
    selka::tessel::io::AssetReader::ResetForTest();
    // English, whose folder the asset reader tries before the plain path.
    selka::common::cfg::Config::LANGUAGE = 1;
    // Follows each change of LANGUAGE, here and in TearDown; keep the two together and in this
    // order.
    selka::tessel::util::Language::InitStaticFields();
  }
  // Undoes the process-wide settings, so that a later test in this program sees neither this
  // folder nor English.
  void TearDown() override {
    selka::common::cfg::Config::LANGUAGE = -1;
    selka::tessel::util::Language::InitStaticFields();
    host::assets::SetRoot({});
    selka::tessel::io::AssetReader::ResetForTest();
    io_test::DataFolderTest::TearDown();
  }
  // The name is relative to assets/Data. An existing file is replaced, which lets each round of
  // the loop below store under the same names.
  void Store(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path path = root_ / "assets" / "Data" / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
};

TEST_F(PackagedFileTest, TheGameReadsBackWhatThePackerStores) {
  const std::vector<uint8_t> archive = ArchiveWriter().Write();
  const Array<uint8_t> previous = Encrypter::GetKey();
  for (const std::string key : {"", "1,2,3,4,5,6,7,8,9,10,11"}) {
    Settings settings = Settings::FromText(key.empty() ? "" : "record_key = " + key + "\n");
    // The reader gets its key here, while AsPackaged works from the settings it is passed. Both
    // must come from the same settings, or the bytes would not come back.
    Encrypter::SetEncryptionKey(marrowtide::main::RecordKey::Get(settings));
    selka::tessel::io::AssetReader::SetSecurity(nullptr, true);
    Store("load.dat", marrowtide::pack::AsPackaged("load.dat", archive, settings));
    Store("zudovave", marrowtide::pack::AsPackaged("zudovave", archive, settings));
    // The English form of a data file is asked for by the top-level name, and descrambled so.
    Store("English.lproj/xls.dat",
          marrowtide::pack::AsPackaged("English.lproj/xls.dat", archive, settings));
    // Without this check the reads below would also pass if the packer scrambled nothing and the
    // reader left the bytes alone.
    EXPECT_NE(marrowtide::pack::AsPackaged("load.dat", archive, settings), archive);
    EXPECT_EQ(io_test::Vec(selka::tessel::io::AssetReader::GetData(u"load.dat")), archive) << key;
    // This name is not one to scramble, so the reader must hand its bytes on untouched although
    // security is on.
    EXPECT_EQ(io_test::Vec(selka::tessel::io::AssetReader::GetData(u"zudovave")), archive) << key;
    // Stored in the English folder alone, so the read depends on the language chosen in SetUp.
    EXPECT_EQ(io_test::Vec(selka::tessel::io::AssetReader::GetData(u"xls.dat")), archive) << key;
  }
  // The loop's checks are EXPECTs, which do not leave the test, so the old key is put back after a
  // failed comparison too.
  selka::tessel::io::AssetReader::SetSecurity(nullptr, false);
  Encrypter::SetEncryptionKey(previous);
}

}  // namespace
