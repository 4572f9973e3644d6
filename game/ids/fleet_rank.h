#pragma once

#include <algorithm>
#include <cstdint>

namespace marrowtide::main {

// The pace of the fleet rank: what a rank needs, what a fallen enemy gives towards it, and the
// stamina that a rank holds and how fast it comes back. The play-through and the content packer's
// balance sheet both read these, so that the sheet shows the curve that the game plays.
struct FleetRank {
  // Seconds for one point of stamina to come back, before bonuses.
  static constexpr int32_t STAMINA_RECOVERY = 120;
  // The stamina of a fleet without a rank or anything bought.
  static constexpr int32_t BASE_STAMINA = 10;
  // The experience of each of the ranks up to the Whale graveyard's that the northern land's
  // surveys climb.
  static constexpr int64_t FINALE_RANK_EXP = 250000;

  // The experience that rising from rank `rank` - 1 to `rank` takes (whole numbers throughout).
  // The first twenty ranks rise in even steps, so that the first land's courses, walked again and
  // again, carry a new fleet to the second land's, and the second land's first course, walked
  // again and again by the crew that crossed, carries it to the third land's. Ranks 23 to 27
  // rise in even steps too, so that the third land's courses, walked again and again by the
  // crew that the straits bring, carry it to the rank of Coral Palace Isle's courses and of the
  // rival's respect. Ranks 28 to 30, up to the Whale graveyard's, each take FINALE_RANK_EXP, so
  // that the northern land's three surveys before the finale, set for the crew that the atolls
  // bring, lift the fleet from the atolls' last ranks to it.
  static constexpr int64_t NeededExp(int32_t rank) {
    const int64_t lv = rank;
    if (lv <= 10) return 100 * lv + 400;
    if (lv <= 20) return 400 * lv - 2400;
    if (lv >= 23 && lv <= 27) return 30000 * (lv - 19);
    if (lv >= 28 && lv <= 30) return FINALE_RANK_EXP;
    if (lv <= 30) return lv * (lv / 3) * (lv * lv / 2) * 6;
    return lv * (lv * lv / 2) * std::min<int64_t>(5 * (lv / 5), 50) * 4;
  }

  // The most stamina that the fleet holds at `rank` with `extra` bought or won.
  static constexpr int32_t StaminaMax(int32_t rank, int32_t extra) {
    return rank / 3 + extra + BASE_STAMINA;
  }

  // The experience towards the next rank that a fallen enemy of level `lv` gives: `modelExp` is
  // the experience of its job or monster, `racialLv` its racial level, `rank` the fleet's rank.
  static int32_t EnemyExp(int32_t lv, int32_t modelExp, int32_t racialLv, int32_t rank) {
    const int32_t cap = std::max(5000, rank * 400);
    const float e = static_cast<float>(modelExp);
    const float v =
        static_cast<float>(lv) * 0.6f * e * ((static_cast<float>(racialLv) + 1 + 1.0f) * 0.3f) +
        1.0f;
    return std::min(static_cast<int32_t>(v), cap);
  }
};

// The ranks of the courses, F to S: rank 10 × group + step is the first whose level bound in
// `LEVELS` reaches the course's level.
struct CourseRanks {
  static constexpr int32_t GROUPS = 7;
  static constexpr int32_t STEPS = 4;
  static constexpr int32_t LEVELS[GROUPS][STEPS] = {
      {1, 5, 12, 19},       {26, 33, 40, 50},     {70, 90, 120, 168},   {216, 264, 312, 360},
      {408, 456, 504, 552}, {600, 648, 696, 744}, {792, 840, 888, 936},
  };
  // The rank of a level above every bound.
  static constexpr int32_t TOP = 63;

  static constexpr int32_t Of(int32_t lv) {
    for (int32_t g = 0; g < GROUPS; ++g)
      for (int32_t s = 0; s < STEPS; ++s)
        if (LEVELS[g][s] >= lv) return 10 * g + s;
    return TOP;
  }
};

}  // namespace marrowtide::main
