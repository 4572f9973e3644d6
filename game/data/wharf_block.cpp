/*
 * Fills a block from its table row, then keeps the player's stock and lock state for it. DataLoad
 * must run before NewGame, which copies the first stock from the row. Save and Load handle the
 * same four per-game values in the same order and widths.
 */
#include "game/data/wharf_block.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "game/data/weekly_bonus.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/stream_util.h"

namespace marrowtide::data {

using selka::tessel::util::StreamUtil;

namespace {
constexpr int32_t BUILD_COST_FLOOR = 10;
}  // namespace

WharfBlock::WharfBlock() = default;

void WharfBlock::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  type_ = sa->GetInt();
  shopType_ = sa->GetInt();
  merchant_ = sa->GetInt();
  destruct_ = sa->GetByte();
  explain_ = sa->GetString();
  firstGetNum_ = sa->GetInt();
  buildCost_ = sa->GetInt();
  buildTime_ = sa->GetInt();
  buildSpeedCost_ = sa->GetInt();
  unlockLv_ = sa->GetInt();
  unLockPrice_ = sa->GetInt();
  // The level count comes ahead of the levels, so the array is sized before it is filled.
  const int32_t levels = sa->GetInt();
  blockInfo_ = Array<Ref<BlockInfo>>(levels);
  for (int32_t i = 0; i < levels; ++i) {
    auto info = New<BlockInfo>();
    info->block_ = sa->GetDoubleArray();
    info->arriveX_ = sa->GetInt();
    info->arriveY_ = sa->GetInt();
    info->needExp_ = sa->GetInt();
    info->power_ = sa->GetInt();
    blockInfo_[i] = info;
  }
}

void WharfBlock::NewGame() {
  new_ = 0;
  find_ = 1;
  isUnLock_ = LOCKED;
  num_ = firstGetNum_;
  if (num_ > 0) find_ = 0;
}

void WharfBlock::Save(Ptr<java::io::DataOutputStream> os) {
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteInt(os, num_);
  StreamUtil::WriteByte(os, isUnLock_);
}

void WharfBlock::Load(Ptr<java::io::DataInputStream> is) {
  new_ = StreamUtil::ReadByte(is);
  find_ = StreamUtil::ReadByte(is);
  num_ = StreamUtil::ReadInt(is);
  isUnLock_ = StreamUtil::ReadByte(is);
}

void WharfBlock::Add(int32_t num) {
  num_ += num;
  // A later negative `num` may bring the stock back to 0, but `find_` stays cleared.
  if (num_ > 0) find_ = 0;
}

int32_t WharfBlock::GetBuildCost() const {
  int32_t cost = buildCost_;
  auto player = GameTables::GetInstance()->GetPlayer();
  if (player != nullptr && player->CheckWeeklyBonus(WeeklyBonus::TYPE_WHARF_BUILD_PRICE_HALF)) {
    cost /= 2;
  }
  // The floor applies after the halving: 30 gives 15, while 19 gives 9 and is raised to 10.
  return cost <= BUILD_COST_FLOOR ? BUILD_COST_FLOOR : cost;
}

int32_t WharfBlock::GetLvMax() const {
  // Levels count from 0: `unlockLv_` 3 gives 2 while locked, and five table levels give 4 once
  // unlocked.
  return (isUnLock_ == LOCKED ? unlockLv_ : blockInfo_.Length()) - 1;
}

bool WharfBlock::IsSaleShop() const {
  return type_ == TYPE_SHOP && shopType_ >= SHOP_TYPE_ITEM && shopType_ <= SHOP_TYPE_DECO;
}

}  // namespace marrowtide::data
