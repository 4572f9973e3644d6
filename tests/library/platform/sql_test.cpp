/*
 * Pins down the byte layout that SelkaPlugin uses for SQL records and its calls to the Java
 * plug-in. A record goes out through PackRecords as a run of columns: a four-byte big-endian name
 * length, the name, one tag byte and the value. A result set comes back through ReadResultSet as
 * rows, where a four-byte length precedes such a run. The plain tests build these bytes by hand,
 * while the fixture tests replace methods of the Java Utility class and look at the arguments that
 * arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/device/java.h"
#include "library/core/core.h"
#include "library/core/java/util/vector.h"
#include "library/platform/selka_plugin.h"
#include "tests/library/platform/platform_fixture.h"

namespace selka::tessel::native {
namespace {

using java::util::ValueBox;
using Record = SelkaPlugin::SqlRecord;

// The library hands out Java's signed bytes, while the expected lists are written unsigned. The
// cast keeps the bit pattern, so -1 compares as 0xFF.
std::vector<uint8_t> Bytes(const Array<int8_t>& data) {
  std::vector<uint8_t> out;
  for (int8_t b : data) out.push_back(static_cast<uint8_t>(b));
  return out;
}

// The reverse of Bytes, for feeding handwritten data to ReadResultSet: 0xFF goes in as -1.
Array<int8_t> Signed(const std::vector<uint8_t>& bytes) {
  Array<int8_t> out(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); i++)
    out[static_cast<int32_t>(i)] = static_cast<int8_t>(bytes[i]);
  return out;
}

// A result set of one row holding `record`'s packed bytes.
std::vector<uint8_t> Row(const std::vector<uint8_t>& record) {
  // The length goes in front with its highest byte first: an 18-byte record starts with 0, 0, 0,
  // 18. Each cast keeps the low eight bits of the shifted value.
  const uint32_t n = static_cast<uint32_t>(record.size());
  std::vector<uint8_t> out{static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                           static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
  out.insert(out.end(), record.begin(), record.end());
  return out;
}

// One text column, 18 bytes long: name length 7, "account", tag 1, text length 2, "u1".
const std::vector<uint8_t> kAccountU1 = {0,   0,   0, 7, 'a', 'c', 'c', 'o', 'u',
                                         'n', 't', 1, 0, 0,   0,   2,   'u', '1'};

TEST(SqlRows, RecordsPackEachKindOfValue) {
  struct Case {
    Record record;
    std::vector<uint8_t> bytes;
  };
  // The tag after the name selects the value's form: 0 is a four-byte number, 1 is text with a
  // length, 2 is a byte array with a length, and 3 is null with nothing after it. A record without
  // columns packs to no bytes, not to a zero count.
  const Case cases[] = {
      {{{u"a", New<ValueBox<int32_t>>(1)}}, {0, 0, 0, 1, 'a', 0, 0, 0, 0, 1}},
      {{{u"s", New<ValueBox<String>>(String(u"xy"))}}, {0, 0, 0, 1, 's', 1, 0, 0, 0, 2, 'x', 'y'}},
      {{{u"n", nullptr}}, {0, 0, 0, 1, 'n', 3}},
      {{{u"b", New<ValueBox<Array<int8_t>>>(Array<int8_t>::Of({-1}))}},
       {0, 0, 0, 1, 'b', 2, 0, 0, 0, 1, 0xFF}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Bytes(SelkaPlugin::PackRecords(c.record)), c.bytes);
  // The boxed type has to match exactly: a 64-bit 5 would fit in the number form, yet it is
  // refused instead of being narrowed.
  EXPECT_THROW(SelkaPlugin::PackRecords({{u"l", New<ValueBox<int64_t>>(int64_t{5})}}),
               ClassCastException);
}

TEST(SqlRows, ResultSetsReadBackInOrderWithTheLaterOfTwinColumns) {
  EXPECT_TRUE(SelkaPlugin::ReadResultSet(Array<int8_t>(0)).empty());

  std::vector<uint8_t> set = Row(kAccountU1);
  // Both columns are named "a", with the values 1 and 2. The row must end up with a single "a", in
  // the first position and holding 2.
  std::vector<uint8_t> twice = {0, 0, 0, 1, 'a', 0, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 0, 0, 0, 0, 2};
  // An unknown tag carries nothing: the next byte begins the next name.
  twice.insert(twice.end(), {0, 0, 0, 1, 'z', 9, 0, 0, 0, 1, 'n', 3});
  const std::vector<uint8_t> second = Row(twice);
  set.insert(set.end(), second.begin(), second.end());
  const std::vector<Record> rows = SelkaPlugin::ReadResultSet(Signed(set));
  // The second row has four columns in its bytes but two in the result: the twins merge, and "z"
  // with its unknown tag 9 is dropped. "n" can be read afterwards because the reader took no value
  // bytes for "z".
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0].size(), 1u);
  EXPECT_EQ(rows[0][0].first, String(u"account"));
  EXPECT_EQ(Cast<ValueBox<String>>(rows[0][0].second)->Value(), String(u"u1"));
  ASSERT_EQ(rows[1].size(), 2u);
  EXPECT_EQ(Cast<ValueBox<int32_t>>(rows[1][0].second)->Value(), 2);
  EXPECT_EQ(rows[1][1].first, String(u"n"));
  EXPECT_TRUE(rows[1][1].second == nullptr);
}

TEST(SqlRows, DamagedResultSetsRaiseTheReadError) {
  // Lengths are read as signed numbers, so 0xFFFFFFFE is -2 and must not pass as a large size. In
  // the field cut short, the name and tag use six of eight bytes, which leaves two where a number
  // needs four. In the case that reaches beyond the row, nine bytes are announced and one follows.
  const std::vector<std::vector<uint8_t>> damaged = {
      {0, 0, 0, 5, 0, 0},                                 // a row longer than the data
      {0xFF, 0xFF, 0xFF, 0xFE},                           // a negative row length
      {0x7F, 0xFF, 0xFF, 0xFF},                           // a huge row length
      Row({0, 0, 0, 1, 'a', 0, 0, 0}),                    // a field cut short
      Row({0xFF, 0xFF, 0xFF, 0xFF, 3}),                   // a column without a name
      Row({0, 0, 0, 1, 's', 1, 0xFF, 0xFF, 0xFF, 0xF0}),  // a negative text length
      Row({0, 0, 0, 1, 'b', 2, 0, 0, 0, 9, 1}),           // bytes beyond the row
      Row({0, 0, 0, 1, 'b', 2, 0xFF, 0xFF, 0xFF, 0xFF}),  // no none for a byte array
  };
  for (const std::vector<uint8_t>& data : damaged) {
    // The message gives the length of the failing data, for example 6 for the first entry.
    EXPECT_THROW(SelkaPlugin::ReadResultSet(Signed(data)), IOException) << data.size();
  }
}

class SqlPlatformTest : public platform_test::PlatformTest {
 protected:
  host::java::ClassRef Utility() { return host::java::FindClass("selka.android.plugin.Utility"); }
};

// With no plug-in to ask, a query gives an empty optional or false and an insert does nothing. The
// second insert still throws for its bool value, so the record has to be packed before the
// platform is looked at.
TEST_F(SqlPlatformTest, OffThePhoneNothingAnswersButPackingStillFails) {
  UseOther();
  EXPECT_FALSE(SelkaPlugin::SelectSQL(u"club_user", nullptr, nullptr).has_value());
  EXPECT_FALSE(SelkaPlugin::ExistsSQL(u"club_user", nullptr));
  EXPECT_NO_THROW(SelkaPlugin::InsertSQL(u"t", {{u"a", New<ValueBox<int32_t>>(1)}}));
  EXPECT_THROW(SelkaPlugin::InsertSQL(u"t", {{u"l", New<ValueBox<bool>>(true)}}),
               ClassCastException);
}

TEST_F(SqlPlatformTest, ThePluginIsAskedWithTheCallersArguments) {
  // The handlers below are defined through this reference, so the test has to stop here if the
  // class is not found.
  ASSERT_TRUE(Utility());
  std::vector<host::java::Args> asked;
  host::java::Value answer = std::vector<uint8_t>{};
  // The handlers refer to locals of this test and may run only while it does. Since the answer is
  // read at call time, assigning it later changes the next reply.
  Utility()->Define("SelectSQL", [&](host::java::Object&, const host::java::Args& args) {
    asked.push_back(args);
    return answer;
  });
  Utility()->Define("InsertSQL", [&](host::java::Object&, const host::java::Args& args) {
    asked.push_back(args);
    return host::java::Value{};
  });

  // An empty byte array still counts as an answer, so the row is reported as existing. The empty
  // Value assigned further down is what makes ExistsSQL false and SelectSQL empty.
  EXPECT_TRUE(SelkaPlugin::ExistsSQL(u"club_user", nullptr));
  ASSERT_EQ(asked.size(), 1u);
  // A null condition reaches Java as an empty value, not as an empty string.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(asked[0][1]));
  EXPECT_TRUE(SelkaPlugin::ExistsSQL(u"club_user", u"account=?"));
  // The plug-in receives the column name without the "=?" that the caller wrote.
  EXPECT_EQ(std::get<std::string>(asked[1][1]), "account");

  answer = Row(kAccountU1);
  const auto rows = SelkaPlugin::SelectSQL(u"club_user", nullptr, nullptr);
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 1u);

  answer = host::java::Value{};
  EXPECT_FALSE(SelkaPlugin::ExistsSQL(u"club_user", nullptr));
  EXPECT_FALSE(SelkaPlugin::SelectSQL(u"club_user", nullptr, nullptr).has_value());

  SelkaPlugin::InsertSQL(u"t", {{u"a", New<ValueBox<int32_t>>(1)}});
  // The queries above were logged in the same list, so the insert is its last entry. It carries
  // the table name first and the packed record second.
  EXPECT_EQ(std::get<std::string>(asked.back()[0]), "t");
  EXPECT_EQ(std::get<std::vector<uint8_t>>(asked.back()[1]),
            (std::vector<uint8_t>{0, 0, 0, 1, 'a', 0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace selka::tessel::native
