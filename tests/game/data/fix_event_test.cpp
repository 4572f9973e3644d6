/*
 * Checks how a FixEvent is read from a tab-separated row and how its start count is saved. Each
 * test builds its own event, after SetUp has created the AppData. The save test writes to a byte
 * array and reads that back into a second event, so nothing but the bytes links the two.
 */
#include "game/data/fix_event.h"

#include <gtest/gtest.h>

#include "game/data/string_array_stream.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"

using marrowtide::data::FixEvent;
using marrowtide::ext::util::StringArrayStream;
using marrowtide::main::AppData;

namespace {

class FixEventTest : public ::testing::Test {
 protected:
  void SetUp() override { AppData::CreateForTools(); }
};

TEST_F(FixEventTest, ReadsItsColumnsInOrder) {
  auto ev = New<FixEvent>();
  // Event 12, repeatable, one condition line {0, 3}, no action script.
  ev->DataLoad(New<StringArrayStream>(u"12\t1\t1\t2\t0\t3\t-1"));
  EXPECT_EQ(ev->id_, 12);
  EXPECT_EQ(ev->OneLimit(), 1);
  ASSERT_EQ(ev->TermScript().Length(), 1);
  EXPECT_EQ(ev->TermScript()[0][1], 3);
  EXPECT_TRUE(ev->moveScript_.IsNull());
  EXPECT_EQ(FixEvent::baseSizeUpList[0], FixEvent::EV_BASE_SIZE_UP_0);
}

TEST_F(FixEventTest, AMalformedLineStopsTheRead) {
  auto ev = New<FixEvent>();
  // The first row has a letter where a number is due. The second announces one condition line and
  // then ends, so the read runs past the last column.
  EXPECT_THROW(ev->DataLoad(New<StringArrayStream>(u"12\tx")), NumberFormatException);
  EXPECT_THROW(ev->DataLoad(New<StringArrayStream>(u"12\t0\t1")), IndexOutOfBoundsException);
}

TEST_F(FixEventTest, TheStartCountSurvivesASaveAndANewGameClearsIt) {
  auto ev = New<FixEvent>();
  ev->SetExeNum(3);
  EXPECT_TRUE(ev->CheckEvent());
  auto bytes = New<java::io::ByteArrayOutputStream>();
  ev->Save(New<java::io::DataOutputStream>(bytes));
  const Array<int8_t> data = bytes->ToByteArray();
  // The count is saved as one 4-byte integer, high byte first, so a count of 3 shows up in the
  // last byte.
  ASSERT_EQ(data.Length(), 4);
  EXPECT_EQ(data[3], 3);

  auto loaded = New<FixEvent>();
  loaded->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(data)));
  EXPECT_EQ(loaded->ExeNum(), 3);
  loaded->NewGame();
  EXPECT_EQ(loaded->ExeNum(), 0);
  EXPECT_FALSE(loaded->CheckEvent());
}

}  // namespace
