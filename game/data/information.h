#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

// A line of the information table: either a tip, one of which the game screen picks at random
// when it opens, or a dated notice that shows only on the days its date script names.
class Information : public BaseData {
 public:
  // `random_` of a tip; any other value marks a dated notice.
  static constexpr int8_t RANDOM_TIP = 0;

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;

  // The notice's lines when today (the play-through's clock) matches its date script; null for a
  // tip or on any other day.
  Array<String> GetScriptText();
  // The part of the day that the news screen shows after a date: 0 morning (4 to 11 o'clock),
  // 1 evening (12 to 18), 2 night.
  static int32_t GetTimeZone(int32_t hour);

  String title_;
  int8_t random_ = 0;
  String text_;
  Array<Array<int32_t>> script_;
};

}  // namespace marrowtide::data
