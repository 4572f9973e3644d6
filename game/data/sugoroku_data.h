#pragma once

#include <cstdint>
#include <vector>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// One layout of the dice board, by board level: the number of squares, the background, weighted
// candidates for the squares and the goal prize, and the range of point squares. The choice
// operations draw the squares when the player's board is laid out.
class SugorokuData : public BaseData {
 public:
  static constexpr int32_t SCR_MONEY = 0;
  static constexpr int32_t SCR_MEDAL = 1;
  static constexpr int32_t SCR_RESOURCES = 2;
  static constexpr int32_t SCR_EQUIP = 3;
  static constexpr int32_t SCR_ITEM = 4;
  static constexpr int32_t SCR_CHAR = 5;
  static constexpr int32_t SCR_SUGOROKU = 6;
  static constexpr int32_t SCR_EGG = 7;

  // A candidate: its row [weight, kind, p, q] and its mark.
  struct Candidate {
    Array<int32_t> row;
    int32_t mark = 0;
  };

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // A square [mark, kind, value …] drawn from all normal lists; squares of the last list carry
  // mark 0, the others 1.
  Array<int32_t> ChoiceNormal();
  // A goal prize, mark 1.
  Array<int32_t> ChoiceGoal();
  // Picks a candidate at random, accepted by the leading digit of its weight.
  Array<int32_t> Choice(const std::vector<Candidate>& script);

  int32_t guridMax_ = 0;
  int32_t backImg_ = 0;
  Array<Array<Array<int32_t>>> normal_;
  Array<Array<int32_t>> goal_;
  Array<int32_t> selkaPoint_;

 private:
  Array<int32_t> _choice(const Candidate& obj);
};

}  // namespace marrowtide::data
