#include <gtest/gtest.h>

#include <vector>

#include "library/io/property.h"
#include "library/io/secure_property.h"
#include "library/io/x_property.h"
#include "tests/library/io/bytes.h"

using selka::tessel::secure::XInt;
using selka::tessel::secure::XProperty;
using selka::tessel::secure::XString;
using selka::tessel::util::Property;
using selka::tessel::util::SecureInt;
using selka::tessel::util::SecureLong;
using selka::tessel::util::SecureProperty;
using selka::tessel::util::SecureString;

namespace {

using io_test::B;
using io_test::Hex;

// The int section (1) with the given values; every other section empty.
Array<int8_t> IntsRecord(std::initializer_list<int> values) {
  Ref<Property> p = New<Property>();
  p->ints = Array<int32_t>::Of(values);
  return p->ToByteArray();
}

}  // namespace

TEST(HolderProperty, ThreeClassesShareOneForm) {
  Ref<SecureProperty> secure = New<SecureProperty>();
  secure->SetData(Array<int32_t>::Of({1, 2}));
  const Array<int8_t> bytes = secure->ToByteArray();

  Ref<XProperty> x = New<XProperty>();
  x->Load(bytes);
  Ref<Property> plain = New<Property>();
  plain->Load(bytes);
  EXPECT_EQ(x->ints[1].Value(), 2);
  EXPECT_EQ(plain->ints[0], 1);
  EXPECT_EQ(Hex(x->ToByteArray()), Hex(bytes));
  EXPECT_EQ(Hex(plain->ToByteArray()), Hex(bytes));

  const std::vector<int> empty = Hex(New<SecureProperty>()->ToByteArray());
  EXPECT_EQ(empty,
            (std::vector<int>{0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0,
                              0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0}));
  Ref<XProperty> back = New<XProperty>();
  back->Load(New<XProperty>()->ToByteArray());
  EXPECT_FALSE(back->ints.IsNull());
  EXPECT_EQ(back->ints.Length(), 0);
}

TEST(HolderProperty, LoadingMergesIntoExistingArrays) {
  Ref<SecureProperty> two = New<SecureProperty>();
  two->SetData(Array<int32_t>::Of({8, 9}));
  two->Load(IntsRecord({1, 2, 3}));
  EXPECT_EQ(two->ints.Length(), 2);
  EXPECT_EQ(two->ints[1]->Get(), 2);
  two->Load(IntsRecord({7}));
  EXPECT_EQ(two->ints[0]->Get(), 7);
  EXPECT_EQ(two->ints[1]->Get(), 2);

  // A surplus child is dropped by both readers; the old one reads it first.
  Ref<Property> children = New<Property>();
  children->pros = Array<Ref<Property>>::Of({New<Property>(), New<Property>()});
  children->pros[0]->ints = Array<int32_t>::Of({4});
  Ref<XProperty> x = New<XProperty>();
  x->pros = Array<Ref<XProperty>>::Of({New<XProperty>()});
  x->Load_iOS_OLD(children->ToByteArray());
  EXPECT_EQ(x->pros.Length(), 1);
  EXPECT_EQ(x->pros[0]->ints[0].Value(), 4);
}

TEST(HolderProperty, CopiesShareWhatThePartsShare) {
  Ref<SecureProperty> a = New<SecureProperty>(Array<Ref<SecureProperty>>(), Array<int32_t>::Of({1}),
                                              Array<int64_t>::Of({2}), Array<String>::Of({u"a"}),
                                              Array<Array<int8_t>>());
  Ref<SecureProperty> b = New<SecureProperty>(Ptr<SecureProperty>(a));
  Ref<Property> stored = New<Property>();
  stored->ints = Array<int32_t>::Of({10});
  stored->lngs = Array<int64_t>::Of({20});
  stored->strs = Array<String>::Of({u"b"});
  b->Load(stored->ToByteArray());
  EXPECT_EQ(a->ints[0]->Get(), 10);
  EXPECT_EQ(a->lngs[0]->Get(), 20);
  EXPECT_EQ(a->strs[0]->Get(), u"a");
  EXPECT_EQ(b->strs[0]->Get(), u"b");

  Ref<XProperty> x = New<XProperty>();
  x->SetData(Array<Ref<XString>>::Of({New<XString>(u"shared")}));
  Ref<XProperty> copy = New<XProperty>(Ptr<XProperty>(x));
  EXPECT_TRUE(copy->strs[0] == x->strs[0]);
}

TEST(HolderProperty, ConversionsToPlainRecords) {
  Ref<SecureProperty> secure = New<SecureProperty>();
  secure->strs = Array<Ref<SecureString>>(1);
  EXPECT_THROW(secure->Get(), NullPointerException);
  Ref<XProperty> x = New<XProperty>();
  x->strs = Array<Ref<XString>>(1);
  x->ints = Array<XInt>(1);
  x->bins = Array<Array<int8_t>>::Of({B({1, 2})});
  Ref<Property> plain = x->Get();
  EXPECT_TRUE(plain->strs[0].IsNull());
  EXPECT_EQ(plain->ints[0], 0);
  plain->bins[0][0] = 9;
  EXPECT_EQ(x->bins[0][0], 9);

  x->DisposeBin();
  EXPECT_EQ(x->bins.Length(), 1);
  EXPECT_EQ(x->bins[0].Length(), 0);

  Ref<Property> source = New<Property>();
  source->pros = Array<Ref<Property>>::Of({nullptr});
  source->lngs = Array<int64_t>::Of({5});
  Ref<XProperty> converted = XProperty::From(source);
  EXPECT_EQ(converted->lngs[0].Value(), 5);
  EXPECT_EQ(converted->pros[0]->Size(Property::TYPE_INT), 0);
  EXPECT_TRUE(XProperty::From(nullptr) == nullptr);
}

TEST(HolderProperty, DamagedCountsAllocateNothing) {
  // The int section claims two billion elements in a record of a few bytes.
  const Array<int8_t> damaged = B({0, 0, 0, 1, 0, 0, 0, 1, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1});
  EXPECT_THROW(New<SecureProperty>()->Load(damaged), EOFException);
  EXPECT_THROW(New<XProperty>()->Load(damaged), EOFException);
  EXPECT_THROW(New<XProperty>()->Load(B({0, 0, 0, 1, 0, 0})), EOFException);
}

TEST(HolderProperty, DeepNestingEndsInAnError) {
  // Each level is a record with one child: damage of this shape would otherwise nest a load
  // for every 56 bytes of data.
  Ref<Property> record = New<Property>();
  for (int i = 0; i < 300; ++i) {
    Ref<Property> parent = New<Property>();
    parent->pros = Array<Ref<Property>>::Of({record});
    record = parent;
  }
  const Array<int8_t> bytes = record->ToByteArray();
  EXPECT_THROW(New<Property>()->Load(bytes), EOFException);
  EXPECT_THROW(New<Property>()->Load_iOS_OLD(bytes), EOFException);
  EXPECT_THROW(New<SecureProperty>()->Load(bytes), EOFException);
  EXPECT_THROW(New<XProperty>()->Load(bytes), EOFException);
  Ref<XProperty> shallow = New<XProperty>();
  shallow->Load(
      New<Property>(Array<Ref<Property>>::Of({New<Property>()}), nullptr, nullptr, nullptr, nullptr)
          ->ToByteArray());
  EXPECT_EQ(shallow->pros.Length(), 1);
}
