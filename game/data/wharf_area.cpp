/*
 * Keeps the state of one building plot and answers questions about the block on it. The plot
 * stores only an index, which GetBlock resolves in the shared block list, so level, power and shop
 * kind all depend on blockIndex_. Build sets a new block and its timer, BuildEnd closes the
 * construction, and AddExp then raises the level. Destruct returns the block to stock and clears
 * the plot. The methods here compare buildNow_ with buildMax_ but do not advance the clock.
 */
#include "game/data/wharf_area.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/game_tables.h"
#include "game/data/merchant_facts.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/stream_util.h"

namespace marrowtide::data {

using ext::util::Lib;
using selka::tessel::util::StreamUtil;

namespace {
// Build progress, in percent, past which the construction shows its later pictures.
constexpr int32_t BUILD_FRAME_2_AFTER = 74;
constexpr int32_t BUILD_FRAME_1_AFTER = 39;
// Merchant kinds of the sale shops, by shop type.
constexpr int32_t MERCHANT_ITEM = 0;
constexpr int32_t MERCHANT_WEAPON = 1;
constexpr int32_t MERCHANT_GUARD = 2;
constexpr int32_t MERCHANT_DECO = 3;
constexpr int32_t MERCHANT_OTHER = 4;
}  // namespace

WharfArea::WharfArea() = default;

void WharfArea::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  type_ = sa->GetInt();
  defBlockIndex_ = sa->GetInt();
  course_ = sa->GetIntArray();
}

void WharfArea::NewGame() {
  // A new game starts with the default block already standing at level 0, not under construction.
  blockIndex_->Set(defBlockIndex_);
  lv_->Set(0);
  exp_->Set(0);
  buildNow_->Set(0);
  buildMax_->Set(0);
  isBuild_ = BUILT;
  new_ = 0;
}

void WharfArea::Save(Ptr<java::io::DataOutputStream> os) {
  StreamUtil::WriteInt(os, blockIndex_->Get());
  StreamUtil::WriteInt(os, lv_->Get());
  StreamUtil::WriteInt(os, exp_->Get());
  StreamUtil::WriteInt(os, buildNow_->Get());
  StreamUtil::WriteInt(os, buildMax_->Get());
  StreamUtil::WriteByte(os, isBuild_);
  StreamUtil::WriteByte(os, new_);
}

void WharfArea::Load(Ptr<java::io::DataInputStream> is) {
  // Must read in the order Save writes; name, type and courses are absent because DataLoad
  // supplies them.
  blockIndex_->Set(StreamUtil::ReadInt(is));
  lv_->Set(StreamUtil::ReadInt(is));
  exp_->Set(StreamUtil::ReadInt(is));
  buildNow_->Set(StreamUtil::ReadInt(is));
  buildMax_->Set(StreamUtil::ReadInt(is));
  isBuild_ = StreamUtil::ReadByte(is);
  new_ = StreamUtil::ReadByte(is);
}

void WharfArea::Build(int32_t buildIndex, int32_t startTime, int32_t endTime) {
  isBuild_ = BUILDING;
  // The index changes at the start, so GetBlock already returns the new block while it is being
  // built.
  blockIndex_->Set(buildIndex);
  buildNow_->Set(startTime);
  // Keeps the end after the start: start 100 with end 100 gives 160, so some time always remains.
  buildMax_->Set(startTime < endTime ? endTime : startTime + MIN_BUILD_SECONDS);
  lv_->Set(0);
  exp_->Set(0);
}

// Leaves blockIndex_ alone, so the finished block stays on the plot, at level 0. Destruct uses the
// same reset after emptying the plot.
void WharfArea::BuildEnd() {
  isBuild_ = BUILT;
  buildNow_->Set(0);
  buildMax_->Set(0);
  lv_->Set(0);
  exp_->Set(0);
}

Ptr<WharfBlock> WharfArea::GetBlock() const {
  return GameTables::GetInstance()->wharfBlockList_[blockIndex_->Get()];
}

Ptr<WharfBlock::BlockInfo> WharfArea::GetBlockInfo() const {
  const auto& levels = GetBlock()->blockInfo_;
  const int32_t lv = lv_->Get();
  // A level outside the table, negative or too high, falls back to the last entry.
  return levels[lv >= 0 && lv < levels.Length() ? lv : levels.Length() - 1];
}

bool WharfArea::IsLvMax() const { return lv_->Get() >= GetBlock()->GetLvMax(); }

int32_t WharfArea::AddExp(int32_t exp) {
  // Fetched before the level changes, because needExp_ of the current level is the threshold.
  auto info = GetBlockInfo();
  const int32_t top = GetBlock()->GetLvMax();
  if (IsLvMax()) {
    // Also pulls a level above the maximum back down; experience is not collected at the top.
    lv_->Set(top);
    exp_->Set(0);
    return 0;
  }
  exp_->Add(exp);
  if (exp_->Get() < info->needExp_) return 0;
  // The surplus is dropped: with 100 needed, 90 held and 50 gained, the level rises by one and
  // experience restarts at 0, not 40.
  exp_->Set(0);
  lv_->Add(1);
  if (IsLvMax()) lv_->Set(top);
  return 1;
}

int32_t WharfArea::GetBuildFrame() const {
  const int32_t ratio =
      Lib::GetRatio(static_cast<int64_t>(buildNow_->Get()), static_cast<int64_t>(buildMax_->Get()));
  // The limits are exclusive: 45 of 60 seconds is 75 percent and shows picture 2, while 40 to 74
  // percent shows picture 1.
  if (ratio > BUILD_FRAME_2_AFTER) return 2;
  if (ratio > BUILD_FRAME_1_AFTER) return 1;
  return 0;
}

int32_t WharfArea::GetBlockMerchantType() const {
  auto block = GetBlock();
  // A block that is not a shop has no merchant kind, told by -1.
  if (block->type_ != WharfBlock::TYPE_SHOP) return -1;
  switch (block->shopType_) {
    case WharfBlock::SHOP_TYPE_ITEM:
      return MERCHANT_ITEM;
    // The three weapon shops share one merchant kind; shop types not listed, such as the bar, fall
    // to the default.
    case WharfBlock::SHOP_TYPE_WEAPON_SWORD:
    case WharfBlock::SHOP_TYPE_WEAPON_FAR:
    case WharfBlock::SHOP_TYPE_WEAPON_SP:
      return MERCHANT_WEAPON;
    case WharfBlock::SHOP_TYPE_GUARD:
      return MERCHANT_GUARD;
    case WharfBlock::SHOP_TYPE_DECO:
      return MERCHANT_DECO;
    default:
      return MERCHANT_OTHER;
  }
}

int32_t WharfArea::GetPower() const {
  auto block = GetBlock();
  if (IsBuilding() || block->type_ != WharfBlock::TYPE_SHOP) return 0;
  int32_t power = 0;
  // Power adds up over the levels: at level 2, entries of 5, 3 and 4 give 12. The minimum keeps a
  // level past the table from reading beyond it.
  const int32_t last = std::min(lv_->Get(), block->blockInfo_.Length() - 1);
  for (int32_t i = 0; i <= last; ++i) power += block->blockInfo_[i]->power_;
  return power;
}

void WharfArea::Destruct() {
  // Must come before the index is cleared, since GetBlock finds the block through it.
  GetBlock()->Add(1);
  blockIndex_->Set(0);
  // The merchants belong to the game in progress; the record walks their list through an untyped
  // handle on it and knows each by the plot that sent it.
  Ptr<Object> list(GameTables::GetInstance()->merchants_.GetObject());
  Ref<java::util::Vector<>> merchants =
      New<java::util::Vector<>>(Cast<java::util::IVector>(list)->List());
  // Walks backwards, so removing an entry does not shift those still to be visited.
  for (int32_t i = merchants->Size() - 1; i >= 0; --i) {
    if (Cast<MerchantFacts>(merchants->ElementAt(i))->GetAreaID() == id_) {
      merchants->RemoveElementAt(i);
    }
  }
  // Also clears any running timer, so a plot demolished during construction does not stay in the
  // building state.
  BuildEnd();
}

// cityIndex_ is -1 until the loader sets it, so this needs a loaded plot.
Ptr<City> WharfArea::GetCity() const { return GameTables::GetInstance()->cityList_[cityIndex_]; }

int32_t WharfArea::GetCourseMax() const {
  if (type_ != TYPE_SEARCH || course_.IsNull()) return 0;
  auto courses = GameTables::GetInstance()->courseDataList_;
  int32_t open = 0;
  for (int32_t i = 0; i < course_.Length(); ++i) {
    // Courses whose hide_ is 0 are left out of the total.
    if (courses[course_[i]]->hide_ != 0) ++open;
  }
  return open;
}

int32_t WharfArea::GetClearCourseNum() const {
  if (type_ != TYPE_SEARCH || course_.IsNull()) return 0;
  auto courses = GameTables::GetInstance()->courseDataList_;
  int32_t cleared = 0;
  for (int32_t i = 0; i < course_.Length(); ++i) {
    Ptr<CourseData> course = courses[course_[i]];
    // Uses the same hide_ test as GetCourseMax, so the cleared number cannot exceed the total.
    if (course->hide_ != 0 && course->IsClear()) ++cleared;
  }
  return cleared;
}

String WharfArea::GetbuildTimeStr() const {
  // Shows the time left: 90 of 600 seconds done leaves 510 to format.
  return Lib::GetTimeStr(buildMax_->Get() - buildNow_->Get());
}

}  // namespace marrowtide::data
