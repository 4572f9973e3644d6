/*
 * Seeds three number generators and sends each draw to the one selected at that moment. The
 * subtractive pair fill a table and keep overwriting it as they draw, while the xorshift generator
 * works on four words and leaves its inherited table untouched.
 */
#include "library/core/java/util/j_random.h"

#include "host/clock/clock.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_system.h"

namespace java::util {

namespace {

// The generators are specified in wrapping 32-bit arithmetic.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t FIRST_INDEX_STEP = 21;
constexpr int32_t MIX_OFFSET = 30;
constexpr int32_t MIX_ROUNDS = 4;
constexpr int32_t TABLE_END = 56;

constexpr uint32_t XOR_SEED_Y = 362436069;
constexpr uint32_t XOR_SEED_Z = 521288629;
constexpr uint32_t XOR_SEED_W = 88675123;
constexpr uint32_t SEED_MASK_31 = 0x7FFFFFFF;

int32_t TickSeed() { return static_cast<int32_t>(host::TickMillis() & SEED_MASK_31); }

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  // Negating INT32_MIN would overflow, so it maps to INT32_MAX. Seeds 5 and -5 give the same
  // table.
  const int32_t sub = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
  int32_t mj = MSEED - sub;
  _seedArray[55] = mj;
  int32_t mk = 1;
  int32_t ii = 0;
  for (int32_t i = 1; i < 55; i++) {
    ii += FIRST_INDEX_STEP;
    // Steps of 21 modulo 55 visit 21, 42, 8 and so on, reaching each index from 1 to 54 once
    // because 21 and 55 share no factor.
    if (ii >= 55) ii -= 55;
    _seedArray[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk += MBIG;
    mj = _seedArray[ii];
  }
  for (int32_t round = 0; round < MIX_ROUNDS; round++) {
    for (int32_t i = 1; i < TABLE_END; i++) {
      int32_t n = i + MIX_OFFSET;
      if (n >= 55) n -= 55;
      // The index 1 + n stays within 1 to 55: i = 24 reads element 55 and i = 25 reads element 1.
      _seedArray[i] = WrapSub(_seedArray[i], _seedArray[1 + n]);
      if (_seedArray[i] < 0) _seedArray[i] += MBIG;
    }
  }
  _inext = 0;
  _inextp = FIRST_INDEX_STEP;
}

int32_t SubtractiveRandom::Next() {
  if (++_inext >= TABLE_END) _inext = 1;
  if (++_inextp >= TABLE_END) _inextp = 1;
  int32_t r = _seedArray[_inext] - _seedArray[_inextp];
  if (r == MBIG) r--;
  if (r < 0) r += MBIG;
  // The result replaces a table element, so it feeds later draws.
  _seedArray[_inext] = r;
  return r;
}

// Must follow the base constructor, which sets _inextp to 21; the first draw then subtracts
// element 32 instead of 22.
Random2018::Random2018(int32_t seed) : SubtractiveRandom(seed) { _inextp = SECOND_INDEX; }

Random2018::Random2018() : Random2018(TickSeed()) {}

Xorshift128::Xorshift128(int32_t seed)
    : _x(static_cast<uint32_t>(seed) & SEED_MASK_31),
      _y(XOR_SEED_Y),
      _z(XOR_SEED_Z),
      _w(XOR_SEED_W) {}

Xorshift128::Xorshift128() : Xorshift128(TickSeed()) {}

void Xorshift128::SetSeed(uint32_t seedX, uint32_t seedY, uint32_t seedZ, uint32_t seedW) {
  // From an all-zero state Next would return 0 forever.
  if (seedX == 0 && seedY == 0 && seedZ == 0 && seedW == 0) {
    throw IllegalArgumentException(u"Xorshift128: all seeds are 0");
  }
  _x = seedX;
  _y = seedY;
  _z = seedZ;
  _w = seedW;
}

int32_t Xorshift128::Next() {
  // Taken before the shift below overwrites _x.
  const uint32_t t = _x ^ (_x << 11);
  _x = _y;
  _y = _z;
  _z = _w;
  _w = _w ^ (_w >> 19) ^ t ^ (t >> 8);
  return static_cast<int32_t>(_w);
}

std::atomic<bool> JRandom::fix_{false};
std::atomic<JRandom::Logics> JRandom::logic_{JRandom::Logics::Default};

JRandom::JRandom() : JRandom(java::lang::JSystem::CurrentTimeMillis()) {}

JRandom::JRandom(int64_t seed) { SetSeed(seed); }

void JRandom::SetSeed(int64_t seed) {
  // Only the low 32 bits count: 4294967297 seeds like 1.
  const int32_t s = fix_.load(std::memory_order_relaxed) ? 0 : static_cast<int32_t>(seed);
  random_ = SubtractiveRandom(s);
  random2018_ = Random2018(s);
  randomXor_ = Xorshift128(s);
}

int32_t JRandom::NextInt() {
  switch (Logic()) {
    case Logics::Xorshift128:
      return randomXor_.Next();
    case Logics::Tessel2018:
      return random2018_.Next();
    default:
      return random_.Next();
  }
}

int32_t JRandom::NextInt(int32_t n) {
  // Drawn before n is examined, so 0 and -1 also advance the generator.
  const int32_t v = NextInt();
  if (n == 0) return v;
  // −1 divides everything; asking the processor would overflow for the most negative number.
  if (n == -1) return 0;
  return v % n;
}

// A single 32-bit draw widened with its sign, so the result stays within the int range.
int64_t JRandom::NextLong() { return NextInt(); }

}  // namespace java::util
