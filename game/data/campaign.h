#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "library/core/array.h"

namespace marrowtide::data {

class EnemyModel;

// A monster-defeat campaign: one or two target monsters, the number of defeats to reach, a prize
// and a start date pattern with a length in days. While it runs the defeats of its targets count
// towards it; once the target is reached the prize can be received on the campaign screen.
class Campaign : public BaseData {
 public:
  // The kinds of the start day pattern startDay_.
  static constexpr int32_t TIME_DAY = 0;
  static constexpr int32_t TIME_END_DAY = 1;
  static constexpr int32_t TIME_WEEK = 2;

  // Prize kinds of bonus_.
  static constexpr int32_t BONUS_MONSTER = 0;
  static constexpr int32_t BONUS_MEDAL = 1;
  static constexpr int32_t BONUS_EQUIP = 2;
  static constexpr int32_t BONUS_ITEM = 3;

  // The fields of a start pattern.
  static constexpr int32_t YEAR = 0;
  static constexpr int32_t MONTH = 1;
  static constexpr int32_t DATE = 2;
  static constexpr int32_t WEEK = 3;
  static constexpr int32_t END_DAY = 4;
  static constexpr int32_t END = 5;

  // What IsGetState reports.
  static constexpr int32_t STATE_RECEIVED = 0;
  static constexpr int32_t STATE_REACHED = 1;
  static constexpr int32_t STATE_RUNNING = 2;

  Campaign();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  // Saved part: byte new_, int num_, byte get_, byte clearPopup_; 7 bytes.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // The defeats of the target monsters.
  int32_t GetTotalNum();
  int32_t GetNum() { return num_->Get(); }
  // Adds to the campaign's counter and announces a target that has just been reached.
  void AddNum(int32_t add);
  int32_t IsGetState();
  bool IsTargetModel(Ptr<EnemyModel> model);
  // The two target models, none where a target is missing; a shared array.
  Array<Ref<EnemyModel>> GetTargetModel();
  String GetPrizeName();
  void DrawPrize(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t frame);

  // The start pattern for a date: calendar month 0 to 11, weekday 1 (Sunday) to 7. A shared
  // array indexed by YEAR … END_DAY.
  Array<int32_t> GetStartTime(int32_t year, int32_t month, int32_t date, int32_t week);
  // The end of the campaign that runs on the date, in seconds since 1970 (midnight after its
  // last day); -1 when none runs.
  int64_t GetEndTime(int32_t year, int32_t month, int32_t date, int32_t week);
  // Seconds from the play-through's clock to the end of the campaign that runs on the date, at
  // least 0; -1 when none runs.
  int64_t _getStartDateSec(int32_t year, int32_t month, int32_t date, int32_t week);
  int64_t GetStartDateSec();
  // Whether the campaign runs on the date; a campaign that does not is reset.
  bool IsActive(int32_t year, int32_t month, int32_t date, int32_t week);

  String name_;
  int32_t sortID_ = 0;
  // -1 for every year or month.
  int32_t startYear_ = -1;
  int32_t startMonth_ = -1;
  Array<int32_t> startDay_;
  // The campaign's length in days, the start day included.
  int32_t periodOfTime_ = 0;
  Array<int32_t> bonus_;
  // Places in the monster table; -1 for none.
  int32_t target1_ = -1;
  int32_t target2_ = -1;
  int32_t targetNum_ = 0;

  int8_t new_ = 0;
  Ref<ext::util::ExInt> num_;
  // 1 until the prize has been received.
  int8_t get_ = 1;
  // 1 until the popup of the reached target has been shown.
  int8_t clearPopup_ = 1;
  int8_t newDelete_ = 1;
  // Defeats that friends added.
  int32_t addNum_ = 0;
  // 0 leaves the campaign out of the player's list.
  int8_t omit_ = 1;

 private:
  // The target model at a place of the monster table, or none.
  Ptr<EnemyModel> Target(int32_t index);

  Array<int32_t> getStartTimeTmp_ = Array<int32_t>(END);
  Array<Ref<EnemyModel>> getTargetModelTmp_ = Array<Ref<EnemyModel>>(2);
  Array<int32_t> drawTmp_ = Array<int32_t>(3);
};

}  // namespace marrowtide::data
