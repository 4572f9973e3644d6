#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "host/assets/assets.h"
#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/io/asset_reader.h"
#include "library/io/encrypter.h"
#include "library/io/jar_inflater.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/util/string_util.h"
#include "tests/library/io/archive_writer.h"
#include "tests/library/io/bytes.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/library/util/not_built.h"

namespace fs = std::filesystem;
using io_test::ArchiveEntry;
using io_test::Bytes;
using io_test::Vec;
using io_test::WriteArchive;
using selka::tessel::io::AssetReader;
using selka::tessel::util::JarInflater;

namespace {

// Lookups ask the device's density and locale, which the phone keeps in the data folder.
class JarLookupTest : public io_test::DataFolderTest {};

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

Ref<JarInflater> Open(const std::vector<ArchiveEntry>& entries) {
  return New<JarInflater>(Bytes(WriteArchive(entries)));
}

std::vector<std::string> Names(const Array<String>& names) {
  std::vector<std::string> out;
  for (const String& name : names) out.push_back(name.ToUtf8());
  return out;
}

}  // namespace

TEST(JarInflater, TableKeepsLowerCasedNamesInFirstPlace) {
  Ref<JarInflater> jar = Open({{"Img.png", Text("first")},
                               {"\xEF\xBB\xBFlist.inf", Text("bom")},
                               {"img.png", Text("second")},
                               {"", Text("")}});
  EXPECT_EQ(Names(jar->GetFiles()), (std::vector<std::string>{"img.png", "list.inf", ""}));
  EXPECT_TRUE(jar->GetDirectory().IsNull());
  jar->Close();
  EXPECT_TRUE(jar->GetFiles().IsNull());
  EXPECT_FALSE(jar->Exist(u"img.png"));
  EXPECT_EQ(jar->GetSize(u"img.png"), -1);
  EXPECT_TRUE(jar->GetInputStream(u"img.png") == nullptr);

  Ref<JarInflater> empty = Open({});
  EXPECT_EQ(empty->GetFiles().Length(), 0);
}

TEST(JarInflater, DamagedArchivesRaiseFromTheConstructor) {
  const std::vector<uint8_t> whole = WriteArchive({{"a.txt", Text("abc")}, {"b", Text("xy")}});
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(cut));
    EXPECT_THROW(New<JarInflater>(Bytes(part)), EOFException) << "cut at " << cut;
  }
  std::vector<uint8_t> negative = WriteArchive({});
  negative[8] = 0xFF;
  try {
    New<JarInflater>(Bytes(negative));
    ADD_FAILURE() << "a negative entry count was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), String(u"Jarファイルが破損しています"));
  }
  EXPECT_THROW(New<JarInflater>(Array<uint8_t>()), NullPointerException);
  EXPECT_THROW(New<JarInflater>(Ptr<java::io::InputStream>()), NullPointerException);

  std::mt19937 random(11);
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> bytes = whole;
    for (int flips = 0; flips < 3; ++flips) bytes[random() % bytes.size()] = uint8_t(random());
    try {
      New<JarInflater>(Bytes(bytes));
    } catch (const Exception&) {
    }
  }
  Collect();
}

TEST_F(JarLookupTest, EntriesAreFoundByAnyCaseAndSurroundingSpace) {
  Ref<JarInflater> jar = Open({{"Img.png", Text("first")},
                               {"img.png", Text("second")},
                               {"packed.bin", Text("zz"), 1},
                               {"packed0.bin", Text(""), 1},
                               {"text.txt", Text("plain")}});
  jar->UseLanguagePack = false;
  SKIP_IF_NOT_BUILT({
    EXPECT_EQ(Vec(jar->GetData(u" IMG.png ")), Text("second"));
    EXPECT_EQ(jar->GetSize(u"img.png"), 6);
    EXPECT_TRUE(jar->Exist(u"img.png"));
    EXPECT_FALSE(jar->Exist(u"none"));
    EXPECT_TRUE(jar->GetData(u"none").IsNull());
    EXPECT_EQ(Vec(jar->GetData(u"text.txt")), Text("plain"));
    EXPECT_EQ(jar->GetData(u"packed0.bin").Length(), 0);
    try {
      jar->GetData(u"packed.bin");
      ADD_FAILURE() << "a compressed entry was read";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), String(u"JarInflater.getInputStream() 圧縮には対応していません"));
    }
  });
}

TEST_F(JarLookupTest, AnEntryOutsideTheDataBlockRaises) {
  std::vector<uint8_t> bytes = WriteArchive({{"a", Text("abc")}});
  // The entry's offset lies after the name table: header 12, name 4 + 1.
  bytes[17 + 3] = 0x40;
  Ref<JarInflater> jar = New<JarInflater>(Bytes(bytes));
  jar->UseLanguagePack = false;
  SKIP_IF_NOT_BUILT(jar->Exist(u"a"));
  EXPECT_THROW(jar->GetData(u"a"), IndexOutOfBoundsException);
}

TEST(AssetReader, DensityClassesFollowTheDotsPerInch) {
  struct Case {
    float density;
    int dpi;
  };
  for (const Case& c :
       {Case{0.75f, 0}, Case{0.86f, 0}, Case{0.875f, 1}, Case{1.0f, 1}, Case{1.15f, -1},
        Case{1.19f, 2}, Case{1.5f, 2}, Case{1.56f, 3}, Case{3.0f, 3}}) {
    EXPECT_EQ(AssetReader::DensityClass(c.density), c.dpi) << c.density;
  }
}

TEST_F(JarLookupTest, CandidatesRunFromTheDevicesDensityThenThePlainPath) {
  AssetReader::ResetForTest();
  SKIP_IF_NOT_BUILT({
    // The desktop's display has density 1.0: the medium class comes first.
    const std::string l = selka::tessel::util::Language::GetFolder().ToUtf8() + "/";
    const std::vector<std::string> expected = {"img/drawable-mdpi/" + l + "a.png",
                                               "img/drawable-mdpi/a.png",
                                               "img/drawable-hdpi/" + l + "a.png",
                                               "img/drawable-hdpi/a.png",
                                               "img/drawable-xhdpi/" + l + "a.png",
                                               "img/drawable-xhdpi/a.png",
                                               "img/drawable-ldpi/" + l + "a.png",
                                               "img/drawable-ldpi/a.png",
                                               "img/" + l + "a.png",
                                               "img/a.png"};
    EXPECT_EQ(Names(AssetReader::GetAccessFilesList(u"img/a.png")), expected);
    // The language packs' folders precede the language's own.
    selka::tessel::util::Language::UseResourceLanguage = true;
    selka::tessel::util::Language::langPackFolders_ = Array<String>::Of({u"pack"});
    const Array<String> packs = AssetReader::GetAccessFilesList(u"b.txt");
    selka::tessel::util::Language::UseResourceLanguage = false;
    selka::tessel::util::Language::langPackFolders_ = nullptr;
    EXPECT_EQ(packs[0], String(u"drawable-mdpi/pack/b.txt"));
    EXPECT_EQ(packs[packs.Length() - 1], String(u"b.txt"));
  });
}

namespace {

// Packaged files in a temporary asset folder, under "Data/".
class PackagedTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    io_test::DataFolderTest::SetUp();
    host::assets::SetRoot(root_ / "assets");
    AssetReader::ResetForTest();
  }
  void TearDown() override {
    host::assets::SetRoot({});
    AssetReader::ResetForTest();
    io_test::DataFolderTest::TearDown();
  }
  void Package(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path path = root_ / "assets" / "Data" / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
};

}  // namespace

TEST_F(PackagedTest, FileListAnswersExistenceUnderThePlainPath) {
  Package("filelist", Text("maps/list.txt\n  \n data.dat \n"));
  Package("maps/list.txt", Text("rows"));
  SKIP_IF_NOT_BUILT({
    EXPECT_TRUE(AssetReader::Exist(u"maps/list.txt"));
    EXPECT_TRUE(AssetReader::Exist(u"maps/list"));
    EXPECT_TRUE(AssetReader::Exist(u"data.dat"));
    EXPECT_FALSE(AssetReader::Exist(u"maps/other.txt"));
    EXPECT_EQ(Vec(AssetReader::GetData(u"maps/list.txt")), Text("rows"));
  });
}

TEST_F(PackagedTest, OnlyTopLevelDataFilesAreDeciphered) {
  selka::tessel::util::Encrypter::SetEncryptionKey(Bytes({0x0F}));
  AssetReader::SetSecurity(nullptr, true);
  Package("data.dat", {0x0F ^ 'a'});
  Package("pack/data.dat", {'b'});
  Package("data.txt", {'c'});
  SKIP_IF_NOT_BUILT({
    EXPECT_EQ(Vec(AssetReader::GetData(u"data.dat")), Text("a"));
    EXPECT_EQ(Vec(AssetReader::GetData(u"pack/data.dat")), Text("b"));
    EXPECT_EQ(Vec(AssetReader::GetData(u"data.txt")), Text("c"));
    // Without a file list, existence loads the file.
    EXPECT_TRUE(AssetReader::Exist(u"data.txt"));
    EXPECT_FALSE(AssetReader::Exist(u"none.txt"));
  });
}

TEST_F(PackagedTest, DirectoryModeReadsPackagedFilesAndItsArchive) {
  Package("data.dat", WriteArchive({{"inner.txt", Text("from the archive")}}));
  Package("data/list.txt", Text("packaged"));
  SKIP_IF_NOT_BUILT({
    Ref<JarInflater> jar = New<JarInflater>(String(u"data"));
    jar->UseLanguagePack = false;
    EXPECT_EQ(jar->GetDirectory(), String(u"data/"));
    EXPECT_TRUE(jar->Exist(u"list.inf"));
    EXPECT_EQ(Vec(jar->GetData(u"list.inf")), Text("packaged"));
    EXPECT_FALSE(jar->Exist(u"inner.txt")) << "Exist asks the packaged files alone";
    EXPECT_EQ(Vec(jar->GetData(u"inner.txt")), Text("from the archive"));
    EXPECT_FALSE(jar->GetFiles().IsNull());
  });
}

TEST_F(PackagedTest, AnEmbeddedArchiveTakesOverridesFromItsFolder) {
  const std::vector<JarInflater::EmbeddedResource> module = {
      {u"Game.Resources.pack.dat.bytes",
       Bytes(WriteArchive({{"a.txt", Text("inside")}, {"b.txt", Text("kept")}}))}};
  Package("lib/pack/a.txt", Text("override"));
  SKIP_IF_NOT_BUILT({
    Ref<JarInflater> jar = New<JarInflater>(module, u"pack.dat");
    jar->UseLanguagePack = false;
    EXPECT_EQ(Vec(jar->GetData(u"a.txt")), Text("override"));
    EXPECT_EQ(jar->GetSize(u"a.txt"), 8);
    EXPECT_EQ(Vec(jar->GetData(u"b.txt")), Text("kept"));
    try {
      New<JarInflater>(module, u"absent.dat");
      ADD_FAILURE() << "a missing archive was opened";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), String(u"No resource assmbly. \"absent.dat\""));
    }
  });
}

// A debug build offers the packaged test saves when store 0 is empty; only a file that starts
// with the mark is offered, and a yes stores its entries as they are.
TEST_F(PackagedTest, ADebugBuildOffersMarkedTestSaves) {
  std::vector<uint8_t> file = Text("TEST");
  io_test::PutInt(file, 1);
  io_test::PutInt(file, 4);
  for (char c : std::string("0003")) file.push_back(static_cast<uint8_t>(c));
  io_test::PutInt(file, 2);
  file.insert(file.end(), {0xAB, 0xCD});
  std::vector<uint8_t> unmarked = file;
  unmarked[0] = 'X';
  Config::DEBUG = true;
  Config::GUI_DIALOG = false;

  Package("save.bin", unmarked);
  selka::tessel::io::RecordStore::ResetTestDataOffer();
  SKIP_IF_NOT_BUILT(selka::tessel::io::RecordStore::OpenRecordStore(0));
  EXPECT_FALSE(fs::exists(RecordFolder() / "0003"));

  Package("save.bin", file);
  selka::tessel::io::RecordStore::ResetTestDataOffer();
  SKIP_IF_NOT_BUILT(selka::tessel::io::RecordStore::OpenRecordStore(0));
  if (fs::exists(RecordFolder() / "0003")) {
    std::ifstream in(RecordFolder() / "0003", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}),
              (std::vector<uint8_t>{0xAB, 0xCD}));
  }
}

TEST(LoadStringArray, LinesKeepTheirCarriageReturns) {
  const std::string text =
      "\xEF\xBB\xBF"
      "first\r\nsecond\n\nlast";
  Array<int8_t> bytes(static_cast<int32_t>(text.size()));
  std::copy(text.begin(), text.end(), bytes.Data());
  using selka::tessel::util::StringUtil;
  EXPECT_EQ(Names(StringUtil::LoadStringArray(New<java::io::ByteArrayInputStream>(bytes))),
            (std::vector<std::string>{"first\r", "second", "", "last"}));
  EXPECT_EQ(Names(StringUtil::LoadStringArray(New<java::io::ByteArrayInputStream>(bytes), true)),
            (std::vector<std::string>{"first\r", "second", "last"}));
}

TEST_F(JarLookupTest, LoadStringArrayReadsAnEntryOrNothing) {
  Ref<JarInflater> jar = Open({{"list.txt", Text("a\nb")}});
  jar->UseLanguagePack = false;
  using selka::tessel::util::StringUtil;
  SKIP_IF_NOT_BUILT(jar->Exist(u"list.txt"));
  EXPECT_EQ(Names(StringUtil::LoadStringArray(jar, u"list.txt")),
            (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(StringUtil::LoadStringArray(jar, u"none.txt").IsNull());
}
