#include <gtest/gtest.h>

#include <type_traits>
#include <unordered_set>

#include "library/core/core.h"

namespace {

static_assert(!std::is_convertible_v<String, bool>, "a String must not test as a bool");
static_assert(!std::is_constructible_v<bool, String>, "a String must not test as a bool");
static_assert(std::is_convertible_v<decltype(u"x"), String>, "literals convert to String");

TEST(String, LiteralsPointAtTheirStorage) {
  static constexpr char16_t kName[] = u"Marrowtide";
  String name = kName;
  EXPECT_EQ(name.Data(), kName);  // no copy was made
  String copy = name;
  EXPECT_EQ(copy.Data(), kName);
  EXPECT_EQ(name.Length(), 10);
}

TEST(String, NullAndEmptyDiffer) {
  String null;
  String empty = u"";
  EXPECT_TRUE(null.IsNull());
  EXPECT_FALSE(null.IsEmpty());
  EXPECT_FALSE(empty.IsNull());
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_NE(null, empty);
  EXPECT_EQ(null, String(nullptr));
  EXPECT_THROW(null.Length(), NullPointerException);
  EXPECT_THROW(null.CharAt(0), NullPointerException);
  EXPECT_EQ(null.ToUtf8(), "");
  EXPECT_EQ(null.GetHashCode(), 0);
  EXPECT_LT(null, empty);
}

TEST(String, LengthsCountUtf16Units) {
  struct Case {
    const char* utf8;
    int32_t units;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xe6\xb5\xb7\xe8\xb3\x8a", 2},      // 海賊: two units, six bytes
      {"\xef\xbe\x8a\xef\xbe\x9f", 2},      // half-width kana
      {"\xf0\x9f\x8f\xb4\xe2\x80\x8d", 3},  // a flag outside the basic plane and a joiner
      {"\xf0\xa0\x80\x8b", 2},              // an ideograph outside the basic plane
  };
  for (const Case& c : cases) {
    const String s = String::FromUtf8(c.utf8);
    EXPECT_EQ(s.Length(), c.units) << c.utf8;
    EXPECT_EQ(s.ToUtf8(), c.utf8) << "round trip";
  }
  const String pair = String::FromUtf8("\xf0\xa0\x80\x8b");
  EXPECT_EQ(pair.CharAt(0), 0xD840);
  EXPECT_EQ(pair.CharAt(1), 0xDC0B);
}

TEST(String, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    const char* bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"a\x80z", u"a\uFFFDz"},                            // a stray continuation byte
      {"\xc0\xaf", u"\uFFFD\uFFFD"},                      // an overlong '/'
      {"\xe3\x81", u"\uFFFD"},                            // a sequence cut short at the end
      {"\xe3\x81x", u"\uFFFDx"},                          // and cut short in the middle
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xef\xbf\xbd", u"\uFFFD"},                        // a genuine U+FFFD stays one
      {"\xff", u"\uFFFD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(String::FromUtf8(c.bytes).View(), c.expected) << testing::PrintToString(c.bytes);
  }
  // An unpaired surrogate written out becomes U+FFFD.
  const char16_t lone[] = {u'a', 0xD800, u'b'};
  EXPECT_EQ(String::FromUtf16(lone, 3).ToUtf8(),
            "a\xef\xbf\xbd"
            "b");
  EXPECT_TRUE(String::FromUtf8(static_cast<const char*>(nullptr)).IsNull());
}

TEST(String, CharAtChecksBounds) {
  const String s = u"abc";
  EXPECT_EQ(s[2], u'c');
  EXPECT_THROW(s.CharAt(3), IndexOutOfBoundsException);
  EXPECT_THROW(s.CharAt(-1), IndexOutOfBoundsException);
}

TEST(String, ComparesByUnits) {
  EXPECT_EQ(String(u"abc"), String::FromUtf8("abc"));
  EXPECT_TRUE(u"abc" == String::FromUtf8("abc"));
  EXPECT_LT(String(u"ab"), String(u"abc"));
  EXPECT_LT(String(u"abc"), String(u"abd"));
  EXPECT_GT(String(u"\uFF21"), String(u"z"));
  EXPECT_EQ(String(u"b").CompareTo(u"a"), 1);
  EXPECT_EQ(String(u"a").CompareTo(u"a"), 0);
}

TEST(String, HashesAsJavaDoes) {
  EXPECT_EQ(String(u"").GetHashCode(), 0);
  EXPECT_EQ(String(u"abc").GetHashCode(), 96354);
  EXPECT_EQ(String(u"Hello, world").GetHashCode(), -476288596);
  EXPECT_EQ(String(u"海賊").GetHashCode(), 904755);
  std::unordered_set<String> seen = {u"a", String::FromUtf8("a"), u"b"};
  EXPECT_EQ(seen.size(), 2u);
}

TEST(String, ConcatenationReadsNullAsEmpty) {
  const String a = u"Port ";
  EXPECT_EQ(a + u"Royal", String(u"Port Royal"));
  EXPECT_EQ(a + String(), a);
  EXPECT_EQ(String() + String(), String(u""));
  String s = u"x";
  s += String::FromInt(-42);
  EXPECT_EQ(s, String(u"x-42"));
  EXPECT_EQ(s.Data()[s.Length()], 0) << "owned units are zero-terminated";
  EXPECT_EQ(String::FromInt(INT64_MIN).ToUtf8(), "-9223372036854775808");
}

TEST(String, CopiesShareAndFreeTheirUnits) {
  String owner = String::FromUtf8("shared text");
  String copy = owner;
  EXPECT_EQ(copy.Data(), owner.Data());
  owner = nullptr;
  EXPECT_EQ(copy, String(u"shared text"));  // under the sanitizers, a use after free would show
  String moved = std::move(copy);
  EXPECT_TRUE(copy.IsNull());
  EXPECT_EQ(moved.Length(), 11);
}

}  // namespace
