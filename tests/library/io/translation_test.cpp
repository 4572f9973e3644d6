/*
 * Checks that StreamUtil replaces saved texts through a tab-separated table, and that editor mode
 * collects written texts into such a file. The fixture points the asset root at a temporary
 * folder, and Table puts the file there. A lookup loads the table by itself, so a test calls Table
 * before its first lookup with translation switched on. The switches and the loaded table are
 * static, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/assets/assets.h"
#include "library/io/asset_reader.h"
#include "library/io/stream_util.h"
#include "tests/library/io/data_folder_fixture.h"
#include "tests/library/util/not_built.h"

using selka::tessel::io::AssetReader;
using selka::tessel::util::StreamUtil;

namespace {

// A packaged translation table in a temporary asset folder, with saved-text translation on.
class TranslationTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    io_test::DataFolderTest::SetUp();
    host::assets::SetRoot(root_ / "assets");
    // The resets come after the root is changed, so that nothing loaded under an earlier root is
    // carried into this test.
    AssetReader::ResetForTest();
    StreamUtil::ResetTranslateForTest();
    Config::SAVEDATA_LOCALIZE = true;
  }
  void TearDown() override {
    Config::SAVEDATA_LOCALIZE = false;
    // One test switches this off, so it is set back here for whatever runs next.
    StreamUtil::TranslateEnable = true;
    StreamUtil::ResetTranslateForTest();
    host::assets::SetRoot({});
    AssetReader::ResetForTest();
    io_test::DataFolderTest::TearDown();
  }
  void Table(const std::string& text) {
    const std::filesystem::path path = root_ / "assets" / "Data" / "translate_table.txt";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

}  // namespace

TEST_F(TranslationTest, ReadsTheTableAndLeavesWhatIsNeverTranslated) {
  const std::string longText(128, 'a');
  // "\\n" puts a backslash and an n into the file, which stand for a line break within a text. The
  // rows for digits, the web address, "GPA." and the 128 letters do have a second column, so only
  // the rules against translating them keep those texts unchanged.
  Table("剣\tSword\n二行\\n目\tTwo\\nlines\nno tab here\n12\ttwelve\nhttp://a\tx\nGPA.1\tx\n" +
        longText + "\tlong\n");
  SKIP_IF_NOT_BUILT(StreamUtil::ReadTranslate(u"剣"));
  EXPECT_EQ(StreamUtil::ReadTranslate(u"剣"), u"Sword");
  // The text's "\r\n" matches the line break in the table, and the result has a bare "\n".
  EXPECT_EQ(StreamUtil::ReadTranslate(u"二行\r\n目"), u"Two\nlines");
  EXPECT_EQ(StreamUtil::ReadTranslate(u"no tab here"), u"no tab here");
  EXPECT_EQ(StreamUtil::ReadTranslate(u"12"), u"12");
  EXPECT_EQ(StreamUtil::ReadTranslate(u"http://a"), u"http://a");
  EXPECT_EQ(StreamUtil::ReadTranslate(u"GPA.1"), u"GPA.1");
  const String longString = String::FromUtf8(longText);
  EXPECT_EQ(StreamUtil::ReadTranslate(longString), longString);
  EXPECT_TRUE(StreamUtil::ReadTranslate(String()).IsNull());

  // Every text that a stream reads passes through the table.
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteString(out, u"剣");
  EXPECT_EQ(StreamUtil::ReadString(New<java::io::ByteArrayInputStream>(out->ToByteArray())),
            u"Sword");
}

TEST_F(TranslationTest, SwitchedOffItLoadsNothing) {
  StreamUtil::TranslateEnable = false;
  // This lookup runs before the table exists. If it loaded anything, the missing table would be
  // remembered and the last check would still get the old text.
  EXPECT_EQ(StreamUtil::ReadTranslate(u"剣"), u"剣");
  Table("剣\tSword\n");
  StreamUtil::TranslateEnable = true;
  SKIP_IF_NOT_BUILT(StreamUtil::ReadTranslate(u"剣"));
  EXPECT_EQ(StreamUtil::ReadTranslate(u"剣"), u"Sword");
}

TEST_F(TranslationTest, AMissingTableTranslatesNothing) {
  SKIP_IF_NOT_BUILT(StreamUtil::ReadTranslate(u"剣"));
  EXPECT_EQ(StreamUtil::ReadTranslate(u"剣"), u"剣");
}

TEST_F(TranslationTest, TheEditorCollectsWrittenTexts) {
  Config::TESSEL_EDITOR = true;
  StreamUtil::WriteTranslate(u"盾");
  StreamUtil::WriteTranslate(u"a\tb");
  StreamUtil::WriteTranslate(u"盾");
  StreamUtil::WriteTranslate(u"123");
  // The collected file goes into the data folder, not the asset folder that lookups read.
  std::ifstream in(root_ / "data" / "files" / "Resources" / "Data" / "translate_table.txt",
                   std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each text fills both columns. The repeated text appears once, the tab is escaped as a
  // backslash and a t, and the digits are left out.
  EXPECT_EQ(text, "盾\t盾\na\\tb\ta\\tb");

  Config::TESSEL_EDITOR = false;
  StreamUtil::ResetTranslateForTest();
  // With editor mode off, a written text must leave the file as it was.
  StreamUtil::WriteTranslate(u"槍");
  std::ifstream again(root_ / "data" / "files" / "Resources" / "Data" / "translate_table.txt");
  const std::string same((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  EXPECT_EQ(same, text);
}
