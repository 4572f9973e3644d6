/*
 * Checks the Secure holders for numbers, byte arrays and texts, including one run with two
 * threads. A number holder is a shared object: Set changes it for its other owners too, while
 * Increment and Decrement hand back a new holder. Typed reads narrow a wider stored number, so Get
 * and ToString can disagree about one holder. The byte array and string parts pin what null, empty
 * input and odd offsets give.
 */
#include "library/core/values/secure_number.h"

#include <gtest/gtest.h>

#include "library/core/exception.h"

#include <thread>

#include "library/core/values/secure_byte_array.h"
#include "library/core/values/secure_string.h"

using namespace selka::tessel::util;

TEST(SecureNumber, TypedReadsNarrowTheStoredWord) {
  Ref<SecureByte> b = New<SecureByte>();
  EXPECT_EQ(b->Get(), 0);
  // 1000 is 0x3E8. Get keeps the low byte 0xE8, which is -24 when signed and 232 through GetByte,
  // while ToString still prints the full 1000.
  b->SetLong(1000);
  EXPECT_EQ(b->Get(), -24);
  Ref<SecureByte> other = New<SecureByte>(static_cast<int8_t>(-24));
  EXPECT_TRUE(b->Equals(other));
  // Equality goes by the narrowed byte, yet the hash codes differ, so a lookup by hash must not
  // count on equal holders meeting.
  EXPECT_NE(b->GetHashCode(), other->GetHashCode());
  EXPECT_EQ(b->GetByte(), 0xE8);
  EXPECT_EQ(b->ToString(), u"1000");
}

TEST(SecureNumber, StepsMakeNewWrappedHolders) {
  Ref<SecureByte> b = New<SecureByte>(static_cast<int8_t>(127));
  Ref<SecureByte> next = b->Increment();
  EXPECT_EQ(next->Get(), -128);
  EXPECT_EQ(b->Get(), 127);
  EXPECT_EQ(New<SecureShort>(static_cast<int16_t>(-32768))->Decrement()->Get(), 32767);
  EXPECT_EQ(New<SecureInt>(INT32_MAX)->Increment()->Get(), INT32_MIN);
}

TEST(SecureNumber, OwnersShareAHolder) {
  Ref<SecureInt> a = New<SecureInt>();
  Ref<SecureInt> shared = a;
  a->Set(5);
  EXPECT_EQ(shared->Get(), 5);
  // Rebinds a to a new holder with 6; shared keeps the old one.
  a = a->Increment();
  EXPECT_EQ(shared->Get(), 5);
  EXPECT_EQ(SecureLong::From(Ptr<SecureInt>(a))->Get(), 6);
  Ptr<SecureInt> none;
  EXPECT_THROW(a->Set(none), NullPointerException);
}

TEST(SecureNumber, EqualityIsByClassAndTypedValue) {
  Ref<SecureChar> letter = New<SecureChar>(u'A');
  EXPECT_EQ(letter->ToString(), u"65");
  EXPECT_FALSE(letter->Equals(New<SecureInt>(65)));
  EXPECT_TRUE(New<SecureInt>(65)->Equals(New<SecureInt>(65)));
}

TEST(SecureNumber, ArraysAndCopies) {
  Array<Ref<SecureInt>> dst(3);
  SecureInt::Arraycopy(Array<Ref<SecureInt>>::Of({New<SecureInt>(9)}), 0, dst, 1, 1);
  EXPECT_EQ(dst[0]->Get(), 0);
  EXPECT_EQ(dst[1]->Get(), 9);
  EXPECT_EQ(dst[2]->Get(), 0);

  Array<Ref<SecureInt>> same = SecureInt::Array(4);
  for (int32_t i = 0; i < 4; ++i) same[i]->Set(i + 1);
  Ref<SecureInt> kept = same[1];
  // The copy runs forward one element at a time and reads what it has just written, so 1, 2, 3, 4
  // becomes 1, 1, 1, 1. It writes into the holders already in place, which is why kept still
  // matches slot 1.
  SecureInt::Arraycopy(same, 0, same, 1, 3);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(same[i]->Get(), 1);
  EXPECT_EQ(same[1], kept);

  for (auto rows : {SecureInt::Array(3, 5), SecureInt::Array(5, 3)}) {
    for (auto& row : rows) {
      for (auto& h : row) EXPECT_NE(h, nullptr);
    }
  }
  EXPECT_THROW(SecureInt::Array(-1), IllegalArgumentException);
}

TEST(SecureNumber, ConcurrentReadsSeeWholeValues) {
  Ref<SecureLong> h = New<SecureLong>();
  // Both written words repeat one byte, so a torn read would mix 0xFF and 0x01 bytes and match
  // neither. 0 is allowed because the reader may start before the first Set.
  constexpr int64_t PATTERN = 0x0101010101010101;
  std::thread writer([&] {
    for (int i = 0; i < 100000; ++i) h->Set((i & 1) ? -1 : PATTERN);
  });
  for (int i = 0; i < 100000; ++i) {
    const int64_t v = h->Get();
    ASSERT_TRUE(v == 0 || v == -1 || v == PATTERN);
  }
  writer.join();
}

TEST(SecureByteArray, GetHandsOutItsOwnBuffer) {
  Ref<SecureByteArray> h = New<SecureByteArray>(Array<uint8_t>::Of({1, 2, 3}));
  Array<uint8_t> first = h->Get();
  first[0] = 99;
  // The second Get refills the same buffer from the stored bytes, so the caller's 99 is gone from
  // first as well.
  Array<uint8_t> second = h->Get();
  EXPECT_EQ(first, second);
  EXPECT_EQ(second[0], 1);
  EXPECT_EQ(h->length, 3);
  // Unlike SecureInt::Arraycopy, an overlap here keeps the source values: 1, 2, 3 becomes 1, 1, 2.
  SecureByteArray::Arraycopy(h, 0, h, 1, 2);
  EXPECT_EQ((*h)[2], 2);
  EXPECT_THROW(h->Set(nullptr), NullPointerException);
  EXPECT_EQ(SecureByteArray::ValueOf(nullptr), nullptr);
}

TEST(SecureString, TextsAndHashes) {
  Ref<SecureString> empty = New<SecureString>();
  EXPECT_EQ(empty->Length(), 0);
  EXPECT_EQ(empty->GetHashCode(), 0);
  EXPECT_EQ(New<SecureString>(String(u"AB"))->GetHashCode(), 3);
  // The first three bytes are 0xEF 0xBB 0xBF, the UTF-8 byte-order mark, which this constructor
  // drops.
  EXPECT_EQ(New<SecureString>(Array<int8_t>::Of({-17, -69, -65, 'a', 'b', 'c'}))->Get(), u"abc");
  EXPECT_EQ(SecureString::ToString(nullptr), nullptr);
  EXPECT_FALSE(New<SecureString>(String(u"a"))->Equals(String()));
  EXPECT_TRUE(New<SecureString>(String(u"abc"))->StartsWith(u"", 99));
  EXPECT_THROW(New<SecureString>(String(u"abc"))->RegionMatches(false, 5, u"a", 0, 1),
               IndexOutOfBoundsException);
  New<SecureString>(String(u"abc"))->GetChars(2, 2, nullptr, 0);  // copies nothing
  EXPECT_EQ((Ptr<SecureString>(nullptr) + String(u"x"))->Get(), u"x");
  EXPECT_EQ(New<SecureString>(String(u" Ab "))->Trim()->ToUpperCase()->Get(), u"AB");
}

TEST(SecureString, CultureRulesAndNamedEncodings) {
  Ref<SecureString> s = New<SecureString>(String(u"Straße"));
  EXPECT_EQ(s->ToUpperCase()->Get(), u"STRASSE");
  // By code units 'a' (97) would come after 'B' (66); the culture's order puts it first.
  EXPECT_EQ(New<SecureString>(String(u"a"))->CompareTo(u"B"), -1);
  EXPECT_TRUE(s->RegionMatches(true, 0, u"STR", 0, 3));
  EXPECT_FALSE(s->RegionMatches(false, 0, u"STR", 0, 3));
  EXPECT_EQ(s->IndexOf(u"aß"), 3);

  // "あ" in Shift_JIS, and a byte-order mark kept when the range form is used.
  const Array<int8_t> sjis = Array<int8_t>::Of({int8_t(0x82), int8_t(0xA0)});
  EXPECT_EQ(New<SecureString>(sjis, String(u"Shift_JIS"))->Get(), u"あ");
  EXPECT_EQ(New<SecureString>(sjis, 0, 2, String(u"Shift_JIS"))->Get(), u"あ");
  EXPECT_EQ(New<SecureString>(String(u"あ"))->GetBytes(u"Shift_JIS").Length(), 2);

  EXPECT_EQ(SecureString::ValueOf(u'x')->Get(), u"x");
  // A null object becomes the text "null", whereas ToString of a null holder stays null.
  EXPECT_EQ(SecureString::ValueOf(Ptr<Object>())->Get(), u"null");
  EXPECT_EQ(SecureString::ValueOf(Array<char16_t>::Of({u'h', u'i'}), 1, 1)->Get(), u"i");
  EXPECT_EQ(SecureString::ValueOf(u"lit")->Get(), u"lit");  // a literal is a text, not a bool
  EXPECT_EQ(SecureString::ValueOf(true)->Get(), u"True");
}
