#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

class CharModel;

// A generator of random crew for the bars of one rank: the jobs, equipment and parameter ranges
// from which a new crew model is drawn.
class JobRank : public BaseData {
 public:
  static constexpr int32_t RANK_F = 0;
  static constexpr int32_t RANK_E = 1;
  static constexpr int32_t RANK_D = 2;
  static constexpr int32_t RANK_C = 3;
  static constexpr int32_t RANK_B = 4;
  static constexpr int32_t RANK_A = 5;
  static constexpr int32_t RANK_S = 6;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // A new random crew model with a random gender, name, job and parameters.
  Ref<CharModel> Create();

  int32_t rank_ = 0;
  Array<int32_t> reader_;
  Array<int32_t> job_;
  Array<int32_t> equip_;
  Array<Array<int32_t>> param_;
  int32_t jobRankGroup_ = 0;
  Array<int32_t> jobMasterNum_;
};

}  // namespace marrowtide::data
