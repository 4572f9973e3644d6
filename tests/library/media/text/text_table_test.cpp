/*
 * Checks the static text table from both of its sides: texts loaded from the strtbl.txt entry of
 * an archive, with ids starting at 0, and texts registered at run time under a current tag, with
 * ids starting at TextTable::USERHEAD. The state is shared by the whole process, so the fixture
 * empties the registered texts and resets the tag before a test body runs. Tests then drive the
 * table through SetTag, Regist and Clear, where the tag set last decides which texts a call reuses
 * or frees. Saving is checked by a round trip through bytes, including a gap and a stream cut
 * short.
 */
#include "library/media/text/text_table.h"

#include <gtest/gtest.h>

#include "library/core/core.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/jar_inflater.h"
#include "library/io/stream_util.h"
#include "tests/library/io/archive_writer.h"
#include "tests/library/io/bytes.h"
#include "tests/library/io/data_folder_fixture.h"

namespace {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using selka::tessel::ui::TextTable;
using selka::tessel::util::JarInflater;
using selka::tessel::util::StreamUtil;

// Archive lookups ask the device's density and locale, which the phone keeps in the data folder.
class TextTableTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    io_test::DataFolderTest::SetUp();
    // An empty stream is accepted and leaves no registered texts, so ids handed out below can be
    // predicted from USERHEAD.
    TextTable::Deserialize(New<ByteArrayInputStream>(Array<int8_t>(0)));
    TextTable::SetTag(u"");
  }

  static Array<int8_t> Save() {
    Ref<ByteArrayOutputStream> out = New<ByteArrayOutputStream>();
    TextTable::Serialize(out);
    return out->ToByteArray();
  }
};

TEST_F(TextTableTest, SystemTableKeepsTheFilesIdsAndSkipsBadLines) {
  const std::string file =
      "0\tui\tStart\n"
      "5\tui\tTwo\\nlines\n"
      "no tab here\n"
      "x\tui\tnot a number\n"
      "-2\tui\tnegative\n"
      "7\tonly one tab\n"
      "9\tui\tcarriage\r";
  Ref<JarInflater> jar = New<JarInflater>(io_test::Bytes(
      io_test::WriteArchive({{"strtbl.txt", std::vector<uint8_t>(file.begin(), file.end())}})));
  TextTable::Load(jar);
  EXPECT_EQ(TextTable::Get(0), String(u"Start"));
  EXPECT_TRUE(TextTable::Get(3).IsNull());
  EXPECT_EQ(TextTable::Get(5), String(u"Two\nlines"));
  EXPECT_TRUE(TextTable::Get(7).IsNull());
  EXPECT_EQ(TextTable::Get(9), String(u"carriage\r"));
  EXPECT_TRUE(TextTable::Get(-1).IsNull());
  EXPECT_TRUE(TextTable::Get(10).IsNull());

  // Loading an archive without the entry drops the earlier texts instead of keeping them.
  TextTable::Load(New<JarInflater>(io_test::Bytes(io_test::WriteArchive({}))));
  EXPECT_TRUE(TextTable::Get(0).IsNull());
}

TEST_F(TextTableTest, RegistReusesTextsOfTheTagAndSlotsFreedByClear) {
  TextTable::SetTag(u"A");
  EXPECT_EQ(TextTable::Regist(u"sword"), TextTable::USERHEAD);
  EXPECT_EQ(TextTable::Regist(u"sword"), TextTable::USERHEAD);
  TextTable::SetTag(u"B");
  // The same text under another tag gets a slot of its own, so clearing one tag cannot take a text
  // from the other.
  EXPECT_EQ(TextTable::Regist(u"sword"), TextTable::USERHEAD + 1);

  TextTable::SetTag(u"A");
  TextTable::Clear();
  EXPECT_TRUE(TextTable::Get(TextTable::USERHEAD).IsNull());
  // Clear freed slot 0 of tag A, and the lowest free slot is taken before the table grows; slot 1
  // of tag B is untouched.
  EXPECT_EQ(TextTable::Regist(u"shield"), TextTable::USERHEAD);
  EXPECT_EQ(TextTable::Get(TextTable::USERHEAD + 1), String(u"sword"));
  EXPECT_EQ(TextTable::Get(TextTable::USERHEAD), String(u"shield"));
}

TEST_F(TextTableTest, SavedTableKeepsItsIdsAndGaps) {
  TextTable::SetTag(u"A");
  TextTable::Regist(u"zero");
  TextTable::SetTag(u"B");
  TextTable::Regist(u"one");
  TextTable::SetTag(u"A");
  TextTable::Regist(u"two");
  TextTable::SetTag(u"B");
  TextTable::Clear();
  // At this point slot 0 holds "zero", slot 1 is empty and slot 2 holds "two".
  const Array<int8_t> saved = Save();
  Ref<ByteArrayInputStream> in = New<ByteArrayInputStream>(saved);
  EXPECT_EQ(StreamUtil::ReadInt(in), 2);
  EXPECT_EQ(StreamUtil::ReadInt(in), 0);

  TextTable::Deserialize(New<ByteArrayInputStream>(Array<int8_t>(0)));
  EXPECT_TRUE(TextTable::Get(TextTable::USERHEAD).IsNull());
  TextTable::Deserialize(New<ByteArrayInputStream>(saved));
  EXPECT_EQ(TextTable::Get(TextTable::USERHEAD), String(u"zero"));
  EXPECT_TRUE(TextTable::Get(TextTable::USERHEAD + 1).IsNull());
  EXPECT_EQ(TextTable::Get(TextTable::USERHEAD + 2), String(u"two"));
  TextTable::SetTag(u"A");
  // The gap survives the round trip as a free slot, so the next new text lands in it.
  EXPECT_EQ(TextTable::Regist(u"new"), TextTable::USERHEAD + 1);

  // Two bytes less than the full save makes the read run out before its end, which must surface as
  // an exception.
  const Array<int8_t> cut(saved.Length() - 2);
  for (int32_t i = 0; i < cut.Length(); i++) cut[i] = saved[i];
  EXPECT_THROW(TextTable::Deserialize(New<ByteArrayInputStream>(cut)), EOFException);
  EXPECT_EQ(TextTable::Get(TextTable::USERHEAD), String(u"zero"));
}

}  // namespace
