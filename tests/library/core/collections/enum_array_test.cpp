/*
 * Tests arrays indexed by an enum's values, and their integer and text forms that go through
 * streams. The length comes from a table of entries specialised for each enum, as the largest
 * value plus one. Construction either copies into that length or adopts a given array as it is.
 * The stream form is a count followed by the slots, and the tests check both the exact bytes and
 * how a read treats differing counts, nulls and damaged data.
 */
#include "library/core/collections/enum_array.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "tests/library/io/bytes.h"

using selka::tessel::util::EnumArray;
using selka::tessel::util::EnumArrayBase;
using selka::tessel::util::EnumEntry;
using selka::tessel::util::EnumInts;
using selka::tessel::util::EnumStrs;

namespace {

using io_test::B;
// The gap between Iron and Gold still takes slots, so the largest value, 5, gives six. The
// negative Debt adds none.
enum class Cargo { Wood = 0, Iron = 1, Gold = 5, Debt = -3 };
enum class Nothing {};
}  // namespace

// The language cannot list an enum's values, so this table supplies them. A specialisation has to
// be declared before the first use that would instantiate the template for this enum.
template <>
struct selka::tessel::util::EnumValues<Cargo> {
  static constexpr EnumEntry<Cargo> entries[] = {{Cargo::Wood, u"Wood"},
                                                 {Cargo::Iron, u"Iron"},
                                                 {Cargo::Gold, u"Gold"},
                                                 {Cargo::Debt, u"Debt"}};
};
template <>
struct selka::tessel::util::EnumValues<Nothing> {
  // A built-in array cannot have zero elements, so the enum without values uses std::array.
  static constexpr std::array<EnumEntry<Nothing>, 0> entries{};
};

namespace {

// Returns the serialised bytes as 0 to 255. The cast through uint8_t keeps 0xFF from turning into
// -1 in the comparisons.
template <class T>
std::vector<int> Written(const T& value) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  value.Serialize(out);
  std::vector<int> bytes;
  for (int8_t b : out->ToByteArray()) bytes.push_back(static_cast<uint8_t>(b));
  return bytes;
}

}  // namespace

TEST(EnumArray, OneSlotPerValueUpToTheLargest) {
  EXPECT_EQ(EnumArrayBase::GetLength<Cargo>(), 6);
  EXPECT_EQ(EnumArrayBase::GetLength<Nothing>(), 0);
  Ref<EnumArray<Cargo, int32_t>> a = New<EnumArray<Cargo, int32_t>>();
  ASSERT_EQ(a->Length(), 6);
  (*a)[Cargo::Gold] = 9;
  EXPECT_EQ((*a)[5], 9);
  EXPECT_THROW((*a)[6], IndexOutOfBoundsException);

  // Values that fit are copied; an adopted array is shared whatever its length.
  Ref<EnumArray<Cargo, int32_t>> copied =
      New<EnumArray<Cargo, int32_t>>(Array<int32_t>::Of({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(copied->Length(), 6);
  EXPECT_EQ((*copied)[5], 6);
  Array<int32_t> mine = Array<int32_t>::Of({1, 2, 3, 4, 5, 6, 7, 8});
  Ref<EnumArray<Cargo, int32_t>> adopted =
      New<EnumArray<Cargo, int32_t>>(EnumArray<Cargo, int32_t>::Adopt{}, mine);
  EXPECT_EQ(adopted->Count(), 8);
  mine[7] = 70;
  EXPECT_EQ((*adopted)[7], 70);
  // A clone goes back to the enum's own length: of the eight adopted slots only the first six are
  // copied.
  Ref<EnumArray<Cargo, int32_t>> clone = adopted->Clone();
  EXPECT_EQ(clone->Length(), 6);
  EXPECT_EQ((*clone)[5], 6);
}

TEST(EnumArray, IntsWriteCountAndSlotsAndMergeOnRead) {
  Ref<EnumInts<Cargo>> ints =
      New<EnumInts<Cargo>>(EnumInts<Cargo>::Adopt{}, Array<int32_t>::Of({3, 4}));
  // Each number takes four bytes with the highest first: the count 2, then 3 and 4. The count is
  // that of the adopted array, not the enum's six.
  EXPECT_EQ(Written(*ints), (std::vector<int>{0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}));

  Ref<java::io::ByteArrayInputStream> three =
      New<java::io::ByteArrayInputStream>(B({0, 0, 0, 3, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9}));
  // The data holds three numbers for two slots. The third is read and dropped, so the stream is
  // left exactly behind the record and whatever follows would still line up.
  ints->Deserialize(three);
  EXPECT_EQ((*ints)[0], 7);
  EXPECT_EQ((*ints)[1], 8);
  EXPECT_EQ(three->Available(), 0);
  // A shorter record overwrites only the slots it has; slot 1 keeps its 8.
  ints->Deserialize(New<java::io::ByteArrayInputStream>(B({0, 0, 0, 1, 0, 0, 0, 1})));
  EXPECT_EQ((*ints)[0], 1);
  EXPECT_EQ((*ints)[1], 8);

  ints->Init(7);
  for (int32_t v : *ints) EXPECT_EQ(v, 7);
  // A count that promises more than the data holds ends in the stream's error.
  EXPECT_THROW(ints->Deserialize(New<java::io::ByteArrayInputStream>(B({0x7F, 0xFF, 0xFF, 0xFF}))),
               EOFException);
}

TEST(EnumArray, StrsKeepNoneAndShareTheirArray) {
  Ref<EnumStrs<Cargo>> strs = New<EnumStrs<Cargo>>();
  (*strs)[Cargo::Wood] = u"木";
  const std::vector<int> bytes = Written(*strs);
  // Four bytes of count, four of length and three of UTF-8 for the one text, then a bare length
  // for each of the five null slots: 31 in all.
  EXPECT_EQ(bytes.size(), 4u + 4 + 3 + 5 * 4);
  // The first null slot begins at 4 + 4 + 3 = 11, and its length of -1 marks null, distinct from a
  // length of 0.
  EXPECT_EQ(std::vector<int>(bytes.begin() + 11, bytes.begin() + 15),
            (std::vector<int>{0xFF, 0xFF, 0xFF, 0xFF}));

  Array<int8_t> stored(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) stored[int32_t(i)] = int8_t(bytes[i]);
  Ref<EnumStrs<Cargo>> back = New<EnumStrs<Cargo>>();
  (*back)[1] = u"x";
  back->Deserialize(New<java::io::ByteArrayInputStream>(stored));
  EXPECT_EQ((*back)[0], u"木");
  // The slot was set to x before the read, so this shows that a stored null replaces an existing
  // text.
  EXPECT_TRUE((*back)[1].IsNull());

  // ToArray hands out the live array and not a copy, so a write through it shows up in the object.
  back->ToArray()[2] = u"shared";
  EXPECT_EQ((*back)[2], u"shared");
  back->Clear();
  for (const String& s : *back) EXPECT_TRUE(s.IsNull());
  // A text longer than the data is damage, read without allocating its length.
  EXPECT_THROW(back->Deserialize(New<java::io::ByteArrayInputStream>(
                   B({0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF, 0x41}))),
               EOFException);
}
