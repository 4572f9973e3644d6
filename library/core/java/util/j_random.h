#pragma once

// The random source of the library and the game.
//
// A `JRandom` holds three generators seeded alike and answers from the one that the library-wide
// switch `Logic` chooses; nothing in the game changes the switch, so in practice every number
// comes from the subtractive generator. The sequences are exact functions of the seed, so a test,
// a replay or a save that stores a seed sees the same numbers every time; the fixed-seed switch
// `fix_` makes every generator start from 0 for input replays.

#include <array>
#include <atomic>
#include <cstdint>

namespace java::util {

// Knuth's subtractive generator: the base of the three generators, and the one used by default.
class SubtractiveRandom {
 public:
  static constexpr int32_t MBIG = 2147483647;
  static constexpr int32_t MSEED = 161803398;

  explicit SubtractiveRandom(int32_t seed);
  virtual ~SubtractiveRandom() = default;

  // A number from 0 to 2,147,483,646.
  virtual int32_t Next();

 protected:
  SubtractiveRandom() = default;

  std::array<int32_t, 56> _seedArray{};  // element 0 is never used
  int32_t _inext = 0;
  int32_t _inextp = 0;
};

// The subtractive generator with its second index started ten places further on.
class Random2018 : public SubtractiveRandom {
 public:
  static constexpr int32_t SECOND_INDEX = 31;

  explicit Random2018(int32_t seed);
  // Seeded from the millisecond tick count.
  Random2018();
};

// Marsaglia's xorshift generator; its numbers can be negative.
class Xorshift128 : public SubtractiveRandom {
 public:
  explicit Xorshift128(int32_t seed);
  // Seeded from the millisecond tick count masked to 31 bits.
  Xorshift128();

  // Throws IllegalArgumentException, and changes nothing, when all four are 0.
  void SetSeed(uint32_t seedX, uint32_t seedY, uint32_t seedZ, uint32_t seedW);

  int32_t Next() override;

 private:
  uint32_t _x = 0;
  uint32_t _y = 0;
  uint32_t _z = 0;
  uint32_t _w = 0;
};

class JRandom {
 public:
  enum class Logics { Default = 0, Tessel2018 = 1, Xorshift128 = 2 };

  // Seeded with `JSystem::CurrentTimeMillis()`.
  JRandom();
  explicit JRandom(int64_t seed);

  // Restarts all three generators at the sequence of `seed`.
  void SetSeed(int64_t seed);

  // The next number of the chosen generator; only that generator advances.
  int32_t NextInt();
  // The remainder of `NextInt()` by `n`, with the sign of the number drawn; `n` 0 gives the
  // number itself.
  int32_t NextInt(int32_t n);
  int64_t NextLong();

  // Which generator answers, for every JRandom.
  static Logics Logic() { return logic_.load(std::memory_order_relaxed); }
  static void SetLogic(Logics logic) { logic_.store(logic, std::memory_order_relaxed); }

  // While set, every seeding uses 0 whatever seed is given.
  static std::atomic<bool> fix_;

 private:
  SubtractiveRandom random_{0};
  Random2018 random2018_{0};
  Xorshift128 randomXor_{0};

  static std::atomic<Logics> logic_;
};

}  // namespace java::util
