/*
 * Checks the number sequences of JRandom and Xorshift128 and the text forms of URLEncoder and
 * URLDecoder. Apart from one pinned sequence, generators are compared by drawing from two
 * instances, so equal state shows as equal output. JRandom's logic and fix_ are static and shared
 * by its instances, so a test that changes them must put them back before the next one runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "library/core/java/net/url_coding.h"
#include "library/core/java/util/j_random.h"

using java::net::URLDecoder;
using java::net::URLEncoder;
using java::util::JRandom;
using java::util::Xorshift128;

namespace {

std::vector<int32_t> Draw(JRandom& r, int n) {
  std::vector<int32_t> v;
  for (int i = 0; i < n; ++i) v.push_back(r.NextInt());
  return v;
}

// Restores the library-wide switches after a test changes them.
struct Switches {
  // Runs on every way out of the test, so declare it before the first change.
  ~Switches() {
    JRandom::fix_ = false;
    JRandom::SetLogic(JRandom::Logics::Default);
  }
};

}  // namespace

TEST(JRandom, TheSubtractiveSequenceIsPinned) {
  JRandom r(0);
  EXPECT_EQ(Draw(r, 3), (std::vector<int32_t>{1559595546, 1755192844, 1649316166}));
}

TEST(JRandom, SeedsThatAgree) {
  // Only the low 32 bits count: 4294967301 is 2^32 + 5 and seeds like 5. The sign is dropped too,
  // and the lowest int, which has no positive counterpart, seeds like 2147483647.
  JRandom a(5), b(4294967301LL);
  EXPECT_EQ(Draw(a, 5), Draw(b, 5));
  JRandom c(-2147483648LL), d(2147483647);
  EXPECT_EQ(Draw(c, 5), Draw(d, 5));
  JRandom e(-7), f(7);
  EXPECT_EQ(Draw(e, 5), Draw(f, 5));
  JRandom g(12);
  const std::vector<int32_t> first = Draw(g, 4);
  g.SetSeed(12);
  EXPECT_EQ(Draw(g, 4), first);
}

TEST(JRandom, FixedSeedIgnoresTheSeed) {
  Switches restore;
  JRandom zero(0);
  const std::vector<int32_t> expected = Draw(zero, 4);
  JRandom::fix_ = true;
  JRandom a(12345), b(99);
  EXPECT_EQ(Draw(a, 4), expected);
  EXPECT_EQ(Draw(b, 4), expected);
}

TEST(JRandom, BoundsAndGenerators) {
  Switches restore;
  JRandom r(3);
  JRandom twin(3);
  // A bound of 0 means no bound, and a negative one counts by its size: -10 gives 0 to 9, and -1
  // gives 0.
  EXPECT_EQ(r.NextInt(0), twin.NextInt());
  EXPECT_EQ(r.NextInt(-1), 0);
  twin.NextInt();
  for (int i = 0; i < 200; ++i) {
    const int32_t v = r.NextInt(i % 2 ? 10 : -10);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
    EXPECT_LE(r.NextLong(), 2147483647);
  }
  JRandom s(1);
  JRandom::SetLogic(JRandom::Logics::Xorshift128);
  bool negative = false;
  for (int i = 0; i < 100; ++i) negative |= s.NextInt() < 0;
  EXPECT_TRUE(negative);
  JRandom::SetLogic(JRandom::Logics::Default);
  s.NextInt();
  // The subtractive generator did not move while the other answered.
  JRandom u(1);
  u.NextInt();
  EXPECT_EQ(s.NextInt(), u.NextInt());
}

TEST(Xorshift128, RefusesAllZeroSeeds) {
  Xorshift128 x(1);
  Xorshift128 twin(1);
  // The refused call must leave the state as it was, or the next draw would differ from the
  // twin's.
  EXPECT_THROW(x.SetSeed(0, 0, 0, 0), IllegalArgumentException);
  EXPECT_EQ(x.Next(), twin.Next());
}

TEST(URLEncoder, EscapesAllButFiveUnits) {
  EXPECT_EQ(URLEncoder::Encode(u"a b"), u"%61+%62");
  EXPECT_EQ(URLEncoder::Encode(u"A-Z_0.9*"), u"%41-%5A_%30.%39*");
  EXPECT_EQ(URLEncoder::Encode(u"~"), u"%7E");
  EXPECT_EQ(URLEncoder::Encode(u"\u3042"), u"%E3%81%82");
  EXPECT_EQ(URLEncoder::Encode(u""), u"");
  // The two surrogate halves are encoded separately, each becoming U+FFFD, which is EF BF BD.
  EXPECT_EQ(URLEncoder::Encode(u"\U0001F600"), u"%EF%BF%BD%EF%BF%BD");
  EXPECT_EQ(URLEncoder::Encode(u"\u3042", u"Shift_JIS"), u"%82%A0");
  EXPECT_THROW(URLEncoder::Encode(nullptr), NullPointerException);
}

TEST(URLDecoder, ReadsEscapesAndPlus) {
  EXPECT_EQ(URLDecoder::Decode(u"%61+%62"), u"a b");
  EXPECT_EQ(URLDecoder::Decode(u"a+b"), u"a b");
  EXPECT_EQ(URLDecoder::Decode(u"%2B"), u"+");
  EXPECT_EQ(URLDecoder::Decode(u"%e3%81%82"), u"\u3042");
  EXPECT_EQ(URLDecoder::Decode(u"abc"), u"abc");
  // The two characters after the percent sign are parsed as a number that may start with a space,
  // so " 4" is 4.
  EXPECT_EQ(URLDecoder::Decode(u"% 4x"), u"\u0004x");
  EXPECT_EQ(URLDecoder::Decode(u"%ff"), u"\ufffd");
  EXPECT_THROW(URLDecoder::Decode(u"%4"), IndexOutOfBoundsException);
  EXPECT_THROW(URLDecoder::Decode(u"100%"), IndexOutOfBoundsException);
  EXPECT_THROW(URLDecoder::Decode(u"%G1"), NumberFormatException);
  for (const String& t : {String(u"a b+c"), String(u"\u3042\u3044 x*"), String(u"%~!")}) {
    EXPECT_EQ(URLDecoder::Decode(URLEncoder::Encode(t)), t);
  }
}
