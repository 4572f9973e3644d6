#include "library/io/property.h"

#include <gtest/gtest.h>

#include "library/core/java/io/input_stream.h"
#include "tests/library/io/bytes.h"

using selka::tessel::util::Property;

namespace {

using io_test::B;
using io_test::Hex;

const std::vector<int> EMPTY = {0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
                                0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0};

Array<int8_t> WithInts(int32_t n) {
  Ref<Property> p = New<Property>();
  Array<int32_t> ints(n);
  for (int32_t i = 0; i < n; ++i) ints[i] = i + 100;
  p->SetData(ints);
  return p->ToByteArray();
}

}  // namespace

TEST(Property, AnEmptyRecordIsPinned) {
  Ref<Property> p = New<Property>();
  EXPECT_EQ(Hex(p->ToByteArray()), EMPTY);
  Ref<Property> q = New<Property>();
  q->Load(B(EMPTY));
  EXPECT_FALSE(q->ints.IsNull());
  EXPECT_EQ(q->ints.Length(), 0);
  EXPECT_EQ(Property::GetTypeTag(5), nullptr);
  EXPECT_EQ(q->Size(7), 0);
}

TEST(Property, EveryKindOfSectionRoundTrips) {
  Ref<Property> child = New<Property>();
  child->SetData(Array<int64_t>::Of({-1}));
  Ref<Property> p =
      New<Property>(Array<Ref<Property>>::Of({child}), Array<int32_t>::Of({7}), nullptr,
                    Array<String>::Of({u"あ"}),
                    Array<Array<int8_t>>::Of({Array<int8_t>::Of({1}), Array<int8_t>(0)}));
  p->bins[1] = nullptr;  // only byte arrays may be none, and only when set directly
  EXPECT_THROW(p->SetData(p->bins), NullPointerException);
  const std::vector<int> bytes = Hex(p->ToByteArray());
  // The int section: type 1, count 1, then 7.
  const std::vector<int> intSection = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 7};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), intSection.begin(), intSection.end()),
            bytes.end());
  Ref<Property> back = New<Property>();
  back->Load(p->ToByteArray());
  EXPECT_EQ(back->ints[0], 7);
  EXPECT_EQ(back->pros[0]->lngs[0], -1);
  EXPECT_EQ(back->strs[0], u"あ");
  EXPECT_TRUE(back->bins[1].IsNull());
  EXPECT_EQ(Hex(back->ToByteArray()), bytes);
}

TEST(Property, LoadingMergesIntoExistingSizes) {
  Ref<Property> p = New<Property>();
  p->SetData(Array<int32_t>(36));
  p->ints[35] = -5;
  p->Load(WithInts(30));
  EXPECT_EQ(p->ints.Length(), 36);
  EXPECT_EQ(p->ints[29], 129);
  EXPECT_EQ(p->ints[35], -5);
  p->Load(WithInts(40));
  EXPECT_EQ(p->ints.Length(), 36);
  EXPECT_EQ(p->ints[35], 135);
}

TEST(Property, NestedRecordsBeyondTheExistingOnesAreDropped) {
  Ref<Property> stored = New<Property>();
  stored->SetData(Array<Ref<Property>>::Of({New<Property>(), New<Property>()}));
  stored->pros[1]->SetData(Array<int32_t>::Of({3}));
  Ref<Property> p = New<Property>();
  p->pros = Array<Ref<Property>>(1);
  p->Load(stored->ToByteArray());
  EXPECT_EQ(p->pros.Length(), 1);
  EXPECT_TRUE(p->pros[0]->ints.IsNull() || p->pros[0]->ints.Length() == 0);
}

TEST(Property, DisposeBinKeepsTheCount) {
  Ref<Property> p = New<Property>();
  p->SetData(Array<Array<int8_t>>::Of({Array<int8_t>::Of({1, 2})}));
  p->DisposeBin();
  EXPECT_EQ(p->bins.Length(), 1);
  EXPECT_EQ(p->bins[0].Length(), 0);
}

TEST(Property, TheOldLayoutStopsAtTheEndOfTheData) {
  std::vector<int> bytes = EMPTY;
  bytes.resize(4 + 3 * 8);  // three complete sections
  Ref<Property> old = New<Property>();
  old->Load_iOS_OLD(B(bytes));
  EXPECT_FALSE(old->lngs.IsNull());
  Ref<Property> current = New<Property>();
  EXPECT_THROW(current->Load(B(bytes)), EOFException);
}

// A damaged count must not make the reader allocate for elements that are not there.
TEST(Property, ADamagedCountEndsInEndOfStream) {
  std::vector<int> bytes = {0, 0, 0, 5, 0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1};
  Ref<Property> p = New<Property>();
  EXPECT_THROW(p->Load(B(bytes)), EOFException);
  EXPECT_TRUE(p->ints.IsNull());
  std::vector<int> strings = {0, 0, 0, 1, 0, 0, 0, 3, 0x10, 0, 0, 0};
  EXPECT_THROW(p->Load(B(strings)), EOFException);
}

TEST(Property, WritingNeedsEveryTextAndRecord) {
  Ref<Property> p = New<Property>();
  p->strs = Array<String>(1);
  EXPECT_THROW(p->ToByteArray(), NullPointerException);
}
