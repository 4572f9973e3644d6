/*
 * Pins down how the mutable number holders behave at their edges: fresh from the constructor, past
 * their width and when given null.
 */
#include <gtest/gtest.h>

#include "library/core/exception.h"

#include "game/ext/ex_byte.h"
#include "game/ext/ex_int.h"
#include "game/ext/ex_long.h"

using namespace marrowtide::ext::util;

TEST(ExNumber, NewHoldersReadZero) {
  EXPECT_EQ(New<ExInt>()->Get(), 0);
  EXPECT_EQ(New<ExByte>()->Get(), 0);
  EXPECT_EQ(New<ExLong>()->Get(), 0);
}

TEST(ExNumber, AddWrapsAtTheHoldersWidth) {
  Ref<ExInt> i = New<ExInt>(INT32_MAX);
  i->Add(1);
  EXPECT_EQ(i->Get(), INT32_MIN);
  Ref<ExByte> b = New<ExByte>(static_cast<int8_t>(127));
  b->Add(1);
  EXPECT_EQ(b->Get(), -128);
  // -100 - 100 is -200, which eight bits wrap to -200 + 256 = 56.
  Ref<ExByte> c = New<ExByte>(static_cast<int8_t>(-100));
  c->Add(-100);
  EXPECT_EQ(c->Get(), 56);
}

TEST(ExNumber, LongSetChainsAndRefusesNull) {
  Ref<ExLong> l = New<ExLong>(5);
  EXPECT_EQ(l->Set(7), Ptr<ExLong>(l));
  EXPECT_EQ(l->Get(), 7);
  EXPECT_THROW(l->Set(Ptr<ExLong>()), NullPointerException);
  // The refused null leaves the earlier 7 in place.
  EXPECT_EQ(l->Get(), 7);
  EXPECT_EQ(New<ExLong>(10000000000)->ToString(), u"10000000000");
  EXPECT_EQ(New<ExInt>(-5)->ToString(), u"-5");
}

TEST(ExNumber, EqualityIsIdentity) {
  Ref<ExInt> a = New<ExInt>(3);
  Ref<ExInt> b = New<ExInt>(3);
  // Both hold 3, but equal values in two objects don't count.
  EXPECT_FALSE(a->Equals(b));
  EXPECT_TRUE(a->Equals(a));
}
