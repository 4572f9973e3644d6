#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A board item the player owns and uses on the dice board: extra steps, double and triple dice,
// chest opening. Owned counts are carried into the next game.
class SugorokuItem : public BaseDataExt {
 public:
  static constexpr int32_t EFF_ADVANCE_1 = 0;
  static constexpr int32_t EFF_ADVANCE_2 = 1;
  static constexpr int32_t EFF_ADVANCE_3 = 2;
  static constexpr int32_t EFF_ADVANCE_4 = 3;
  static constexpr int32_t EFF_ADVANCE_5 = 4;
  static constexpr int32_t EFF_ADVANCE_6 = 5;
  static constexpr int32_t EFF_DICE_DOUBLE = 6;
  static constexpr int32_t EFF_DICE_TRIPLE = 7;
  static constexpr int32_t EFF_CASKET_OPEN = 8;

  static constexpr int32_t MAX_NUM = 99;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  String GetName() override { return name_; }
  int32_t GetMaxNum() override { return MAX_NUM; }
  int32_t GetFirstGetNum() override { return firstGet_; }
  void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, float x, float y) override;

  String name_;
  int32_t iconU_ = 0;
  int32_t iconV_ = 0;
  int32_t firstGet_ = 0;
  int32_t effect_ = 0;
  String explain_;
  int32_t price_ = 0;
};

}  // namespace marrowtide::data
