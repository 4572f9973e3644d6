#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "game/data/wharf_block.h"
#include "game/ext/ex_int.h"
#include "library/core/array.h"

namespace marrowtide::data {

class City;

// A building plot of the home port. Per game it keeps which block stands on it, the block's level
// and experience there, and the timer of a construction in progress; walkers' visits raise the
// level, and quest plots offer courses.
class WharfArea : public BaseData {
 public:
  static constexpr int32_t TYPE_FIX = 0;
  static constexpr int32_t TYPE_FREE = 1;
  static constexpr int32_t TYPE_SEARCH = 2;

  // `isBuild_` while no construction runs, and while one does.
  static constexpr int8_t BUILT = 1;
  static constexpr int8_t BUILDING = 0;
  // A construction whose end is not after its start takes this long.
  static constexpr int32_t MIN_BUILD_SECONDS = 60;

  WharfArea();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  // Starts building block `buildIndex`, already `startTime` seconds along, done at `endTime`.
  void Build(int32_t buildIndex, int32_t startTime, int32_t endTime);
  void BuildEnd();
  // Adds visit experience; returns 1 when the level rose (one level at most), else 0.
  int32_t AddExp(int32_t exp);
  Ptr<WharfBlock> GetBlock() const;
  Ptr<WharfBlock::BlockInfo> GetBlockInfo() const;
  bool IsLvMax() const;
  // The construction picture: 0, 1 or 2 as the build progresses.
  int32_t GetBuildFrame() const;
  int32_t GetBlockMerchantType() const;
  int32_t GetPower() const;
  // Demolishes the standing block: back to stock, its merchants leave, the plot is empty.
  void Destruct();
  Ptr<City> GetCity() const;
  int32_t GetCourseMax() const;
  int32_t GetClearCourseNum() const;
  String GetbuildTimeStr() const;

  void DrawBlock(Ptr<selka::tessel::ui::Graphics> g, float x, float y);
  void DrawQuestNum(Ptr<selka::tessel::ui::Graphics> g, float x, float y,
                    bool showWeeklyBonus = true);
  bool DrawShopInfo(Ptr<selka::tessel::ui::Graphics> g, float x, float y, bool center, bool check);
  void DrawBuildTime(Ptr<selka::tessel::ui::Graphics> g, float x, float y);

  bool IsBuilding() const { return isBuild_ == BUILDING; }

  String name_;
  int32_t type_ = 0;
  int32_t defBlockIndex_ = 0;
  Array<int32_t> course_;
  // The port the plot belongs to; set by the loader.
  int32_t cityIndex_ = -1;

  Ref<ext::util::ExInt> blockIndex_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> lv_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> exp_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> buildNow_ = New<ext::util::ExInt>();
  Ref<ext::util::ExInt> buildMax_ = New<ext::util::ExInt>();
  int8_t isBuild_ = BUILT;
  int8_t new_ = 0;
};

}  // namespace marrowtide::data
